// Build tool: writes a header with the picture the Fusion style draws caption-less group box
// frames with, as the pixels QPixmap::load makes of it, and the size and modification time
// QPixmap::load tells the picture by, so that the program can hand the style its picture
// without decoding a PNG at start-up.
//
//     corvanta_bake_style_pixmaps OUTPUT_HEADER
//
// Runs with QT_QPA_PLATFORM=offscreen: the style's pictures are registered with QApplication.
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <cstdio>

namespace {

constexpr const char* kGroupBoxFrame =
    ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";

QByteArray byteList(const QByteArray& bytes) {
    QByteArray text;
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        text += (index % 16 == 0) ? "\n    " : " ";
        text += QByteArray::number(static_cast<unsigned char>(bytes[index])) + ',';
    }
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_HEADER\n", argv[0]);
        return 2;
    }
    const QFileInfo picture(QString::fromLatin1(kGroupBoxFrame));
    if (!picture.exists()) {
        std::fprintf(stderr, "%s: no %s in this Qt\n", argv[0], kGroupBoxFrame);
        return 1;
    }
    const QImage pixels = QPixmap(QString::fromLatin1(kGroupBoxFrame)).toImage();
    if (pixels.isNull()) {
        std::fprintf(stderr, "%s: cannot decode %s\n", argv[0], kGroupBoxFrame);
        return 1;
    }
    const QByteArray raw(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());

    QByteArray header;
    header += "// Generated at build time from the Qt the program is built with. Do not edit.\n"
              "#pragma once\n\n#include <QImage>\n\nnamespace corvanta::baked {\n\n";
    header += "// Where the Fusion style keeps its group box frame.\n"
              "inline constexpr const char* kGroupBoxFramePath = \"" +
              QByteArray(kGroupBoxFrame) + "\";\n\n";
    header += "// The Fusion style's group box frame, told by its size and time as QPixmap::load\n"
              "// tells it in its cache, and as QPixmap::load decodes it.\n";
    header +=
        "inline constexpr qint64 kGroupBoxFrameFileSize = " + QByteArray::number(picture.size()) +
        ";\n";
    header += "inline constexpr qint64 kGroupBoxFrameFileTime = " +
              QByteArray::number(picture.lastModified().toSecsSinceEpoch()) + ";\n";
    header +=
        "inline constexpr int kGroupBoxFrameWidth = " + QByteArray::number(pixels.width()) + ";\n";
    header += "inline constexpr int kGroupBoxFrameHeight = " + QByteArray::number(pixels.height()) +
              ";\n";
    header += "inline constexpr qsizetype kGroupBoxFrameBytesPerLine = " +
              QByteArray::number(pixels.bytesPerLine()) + ";\n";
    header += "inline constexpr QImage::Format kGroupBoxFrameFormat = QImage::Format(" +
              QByteArray::number(static_cast<int>(pixels.format())) + ");\n";
    header += "alignas(4) inline constexpr unsigned char kGroupBoxFramePixels[] = {" +
              byteList(raw) + "\n};\n\n} // namespace corvanta::baked\n";

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(header) != header.size() || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
