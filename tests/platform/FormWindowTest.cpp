#include "platform/FormWindow.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

// Two windows that show each other from their load steps, counting their loads.
class CrossShowingWindow : public FormWindow {
public:
    FormWindow* other = nullptr;
    int loads = 0;

protected:
    void formLoad() override {
        ++loads;
        other->showForm();
    }
};

TEST(FormWindowTest, WindowsThatShowEachOtherWhileLoadingLoadOnceEach) {
    CrossShowingWindow first;
    CrossShowingWindow second;
    first.other = &second;
    second.other = &first;
    first.showForm();
    first.showForm();
    second.showForm();
    EXPECT_EQ(first.loads, 1);
    EXPECT_EQ(second.loads, 1);
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
}

} // namespace
} // namespace corvanta
