<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>Allowed: --level KCAL with KCAL one of %1, or --plan PLAN; --pdf FILE or --summary FILE.pdf|FILE.csv; --paper a4 or --paper letter; one plan file to open. Run Corvanta --help for more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvanta plans a day&apos;s meals in standard servings of food groups.
Without options it opens its windows; given a plan file (.corvanta), it opens that plan once the title screen is answered. With --level or --plan and --pdf it writes the printed sheet of a built-in plan or of a plan file to a PDF file, with no window and no display needed.</source>
        <translation>Corvanta planifica las comidas del día en raciones estándar de grupos de alimentos.
Sin opciones abre sus ventanas; con un archivo de plan (.corvanta), abre ese plan una vez respondida la pantalla de presentación. Con --level o --plan y --pdf escribe la hoja impresa de un plan incorporado o de un archivo de plan en un archivo PDF, sin ventanas y sin necesidad de pantalla.</translation>
    </message>
    <message>
        <source>The daily calorie level of the sheet: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KCAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan file (.corvanta) of the sheet, instead of a level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write that level&apos;s or plan&apos;s sheet, calculated as Calc does, to FILE as PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a summary of that level&apos;s or plan&apos;s figures per meal for a dietitian or doctor to FILE: a one-page PDF for a name ending in .pdf, a CSV table for one ending in .csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper of the sheet: a4 or letter. Without it, the locale&apos;s paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAPER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plan file to open in the planner window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: one plan opens at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--level and --plan do not go together: a sheet is of a built-in level or of a plan file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--plan needs the name of the plan file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pdf and --summary do not go together: one file is written at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A summary needs --level KCAL or --plan PLAN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no summary file: its name ends in .pdf or .csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sheet needs --pdf FILE with --level KCAL or --plan PLAN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a calorie level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a paper.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Error %1 in %2 (Line = %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>while running %1.exe v%2.%3(Build %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error = &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &apos;OK&apos; and the program will attempt to continue running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Not a number of servings from -32768 to 32767</source>
        <translation>No es un número de raciones entre -32768 y 32767</translation>
    </message>
    <message>
        <source>Division by zero: the day has no calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer failure: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected failure: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FoodGroup</name>
    <message>
        <source>Bread/Starch</source>
        <translation>Farináceos</translation>
    </message>
    <message>
        <source>Meat, Lean</source>
        <translation>Carne magra</translation>
    </message>
    <message>
        <source>Meat, Med Fat</source>
        <translation>Carne semigrasa</translation>
    </message>
    <message>
        <source>Meat, High Fat</source>
        <translation>Carne grasa</translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milk, Skim</source>
        <translation>Leche desn.</translation>
    </message>
    <message>
        <source>Milk, LoFat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milk, Whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Grasas</translation>
    </message>
</context>
<context>
    <name>IntroWindow</name>
    <message>
        <source>Corvanta version %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   MEAL ZUDUZADUV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MealSlot</name>
    <message>
        <source>Breakfast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Merienda</translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MealsWindow</name>
    <message>
        <source>Next figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Your Daily Calorie Intake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breakfast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Merienda</translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent of calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User grid back to the plan. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no number of servings; its day total was not changed. %2</source>
        <translation>%1 no contiene un número de raciones; su total del día no cambió. %2</translation>
    </message>
    <message>
        <source>Works out the day&apos;s totals and calories from the User grid (F9).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brings back the plan of the chosen level (Ctrl+R).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P prints to another printer or a PDF file; Ctrl+E saves the sheet as PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the sheet on the default printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save plan as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per meal…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens and saves plans, shows the figures per meal, saves and prints the sheet (F10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 calories; carbs %3, proteins %4, fats %5 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, Calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The plan was not saved: the %1 box of %2 holds no number of servings.</source>
        <translation>El plan no se guardó: la casilla %1 de %2 no contiene un número de raciones.</translation>
    </message>
    <message>
        <source>The summary was not made: the %1 box of %2 holds no number of servings.</source>
        <translation>El resumen no se hizo: la casilla %1 de %2 no contiene un número de raciones.</translation>
    </message>
    <message>
        <source>You must make a Calorie selection first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boxes are EMPTY !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to EXIT the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you are ready to print this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerMealView</name>
    <message>
        <source>portions of 10 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>units of 12 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exchanges of 15 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count carbohydrate in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures per meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves a summary for your dietitian or doctor, as PDF or CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type each meal&apos;s target in the Target column; leave it empty for none. The figures follow a level chosen, Calc and UnDo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no target: type a number of units in steps of one half, such as 3 or 4.5, or leave it empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Plan opened: %1, %2 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan could not be saved as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan was saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan %1 has changes that are not saved. Save them before you leave it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meal-plan-%1kcal.corvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a meal plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the meal plan as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal plans (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>its &quot;servings&quot; have no meal &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the meal &quot;%1&quot; has no count of &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count of &quot;%1&quot; at &quot;%2&quot; is %3, not a whole number from -32768 to 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its &quot;carbohydrate-unit-grams&quot; is %1, not 15, 12 or 10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its &quot;carbohydrate-targets&quot; are %1, not an object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the carbohydrate target of &quot;%1&quot; is %2, not a number of units from 0 to %3 in steps of one half.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its text ends too soon: the file may have been cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a plan: its text is not JSON (the first fault is at byte %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a plan: its JSON holds no object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a Corvanta meal plan: it says no &quot;format&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a Corvanta meal plan: its &quot;format&quot; is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its &quot;version&quot; is %1, not a whole number from 1 up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is written in version %1 of the plan format, and this Corvanta reads version %2 and older. A newer Corvanta opens it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its &quot;level&quot; is %1, not one of the daily targets %2 (kcal).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no &quot;servings&quot; object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its &quot;name&quot; is %1, not a text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its &quot;saved&quot; is %1, not a date and time as ISO 8601 writes them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, far more than any plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan %1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintSystem</name>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print system&apos;s library lacks %1. Reinstall the print system (CUPS).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print service has stopped or is not running. Start the print service (CUPS), then print again; or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s printer settings, or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer there. Choose another printer, then print again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer is paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer has not taken the sheet yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed: the print system (CUPS) is missing. Install it and add a printer, or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No default printer is set, so the sheet was sent to no printer. Choose a default printer in the system&apos;s printer settings, print to another printer (Ctrl+P), or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs, so the sheet was not printed. Let it accept jobs again in the system&apos;s printer settings, then print again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the sheet (%2). Check the printer in the system&apos;s printer settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print service does not answer (it may be stopped or stuck). Start the print service (CUPS) again, then print again; or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterChooser</name>
    <message>
        <source>Print to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the meal-plan sheet to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the default printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PDF file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Corvanta: a PDF sheet is not for a terminal to show. Send it to a file (--pdf sheet.pdf, or --pdf - &gt; sheet.pdf) or to a program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvanta needs a graphical session (an X11 or Wayland desktop): start it from your desktop, or on a virtual screen with xvfb-run Corvanta.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>The sheet could not be written to standard output (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>Farináceos</translation>
    </message>
    <message>
        <source>L Meat</source>
        <translation>Carne magra</translation>
    </message>
    <message>
        <source>M Meat</source>
        <translation>Carne semigrasa</translation>
    </message>
    <message>
        <source>H Meat</source>
        <translation>Carne grasa</translation>
    </message>
    <message>
        <source>Vegies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S Milk</source>
        <translation>Leche desnatada</translation>
    </message>
    <message>
        <source>L Milk</source>
        <translation>Leche semidesnatada</translation>
    </message>
    <message>
        <source>W Milk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Grasas</translation>
    </message>
    <message>
        <source>        Date: _______________  Calories: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Name: _______________________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    NOTES: __________________________________________________________________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BREAKFAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUNCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DINNER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNACK</source>
        <translation>MERIENDA</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet could not be laid out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet could not continue on a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvanta meal plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetCommands</name>
    <message>
        <source>No printer is installed; the sheet can go to a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the summary for your dietitian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meal-plan-summary-%1kcal.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summary was saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet was saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the meal-plan sheet as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet is waiting in the queue of printer &quot;%1&quot;: %2

It prints once the printer can print again. To drop it, cancel the job in the system&apos;s printer settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meal-plan.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meal-plan-%1kcal.pdf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenFoodGroup</name>
    <message>
        <source>Bread/Starch</source>
        <translation>Farináceos</translation>
    </message>
    <message>
        <source>Meat, Lean</source>
        <translation>Carne magra</translation>
    </message>
    <message>
        <source>Meat, medium-fat</source>
        <translation>Carne semigrasa</translation>
    </message>
    <message>
        <source>Meat, high-fat</source>
        <translation>Carne grasa</translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milk, Skim</source>
        <translation>Leche desnatada</translation>
    </message>
    <message>
        <source>Milk, low-fat</source>
        <translation>Leche semidesnatada</translation>
    </message>
    <message>
        <source>Milk, Whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Grasas</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal plan summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily calorie level: %1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate counted in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day as Calc works it out: %1 kcal; %2 % of them from carbohydrate, %3 % from protein, %4 % from fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servings per meal</source>
        <translation>Raciones por comida</translation>
    </message>
    <message>
        <source>Food group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate (units)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target (units)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in plan, %1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summary could not be saved as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket), which is never replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk took only part of it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
