<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>The daily calorie level of the sheet: %1.</source>
        <translation>El nivel diario de calorías de la hoja: %1.</translation>
    </message>
    <message>
        <source>The paper of the sheet: a4 or letter. Without it, the locale&apos;s paper.</source>
        <translation>El papel de la hoja: a4 o letter. Sin esta opción, el papel de la configuración regional.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a calorie level.</source>
        <translation>«%1» no es un nivel de calorías.</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write.</source>
        <translation>--pdf necesita el nombre del archivo que se escribirá.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a paper.</source>
        <translation>«%1» no es un papel.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 aparece más de una vez.</translation>
    </message>
    <message>
        <source>Corvanta plans a day&apos;s meals in standard servings of food groups.
Without options it opens its windows; given a plan file (.corvanta), it opens that plan once the title screen is answered. With --level or --plan and --pdf it writes the printed sheet of a built-in plan or of a plan file to a PDF file, with no window and no display needed.</source>
        <translation>Corvanta planifica las comidas del día en equivalentes de grupos de alimentos.
Sin opciones abre sus ventanas; con un archivo de plan (.corvanta), abre ese plan una vez respondida la pantalla de presentación. Con --level o --plan y --pdf escribe la hoja impresa de un plan incorporado o de un archivo de plan en un archivo PDF, sin ventanas y sin necesidad de pantalla.</translation>
    </message>
    <message>
        <source>The plan file (.corvanta) of the sheet, instead of a level.</source>
        <translation>El archivo de plan (.corvanta) de la hoja, en lugar de un nivel.</translation>
    </message>
    <message>
        <source>Write that level&apos;s or plan&apos;s sheet, calculated as Calc does, to FILE as PDF.</source>
        <translation>Escribe la hoja de ese nivel o de ese plan, calculada como lo hace Calcular, en ARCHIVO como PDF.</translation>
    </message>
    <message>
        <source>A plan file to open in the planner window.</source>
        <translation>Un archivo de plan para abrir en la ventana del planificador.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: one plan opens at a time.</source>
        <translation>Argumento inesperado «%1»: se abre un solo plan a la vez.</translation>
    </message>
    <message>
        <source>--level and --plan do not go together: a sheet is of a built-in level or of a plan file.</source>
        <translation>--level y --plan no van juntos: una hoja es de un nivel incorporado o de un archivo de plan.</translation>
    </message>
    <message>
        <source>--plan needs the name of the plan file.</source>
        <translation>--plan necesita el nombre del archivo de plan.</translation>
    </message>
    <message>
        <source>A sheet needs --pdf FILE with --level KCAL or --plan PLAN.</source>
        <translation>Una hoja necesita --pdf ARCHIVO con --level KCAL o --plan PLAN.</translation>
    </message>
    <message>
        <source>Allowed: --level KCAL with KCAL one of %1, or --plan PLAN; --pdf FILE or --summary FILE.pdf|FILE.csv; --paper a4 or --paper letter; one plan file to open. Run Corvanta --help for more.</source>
        <translation>Valores permitidos: --level KCAL, con KCAL uno de %1, o --plan PLAN; --pdf ARCHIVO o --summary ARCHIVO.pdf|ARCHIVO.csv; --paper a4 o --paper letter; un archivo de plan para abrir. Ejecute Corvanta --help para saber más.</translation>
    </message>
    <message>
        <source>Write a summary of that level&apos;s or plan&apos;s figures per meal for a dietitian or doctor to FILE: a one-page PDF for a name ending in .pdf, a CSV table for one ending in .csv.</source>
        <translation>Escribe en ARCHIVO un resumen de las cifras por comida de ese nivel o plan para el dietista o el médico: un PDF de una página para un nombre terminado en .pdf, una tabla CSV para uno terminado en .csv.</translation>
    </message>
    <message>
        <source>--pdf and --summary do not go together: one file is written at a time.</source>
        <translation>--pdf y --summary no van juntos: se escribe un archivo a la vez.</translation>
    </message>
    <message>
        <source>A summary needs --level KCAL or --plan PLAN.</source>
        <translation>Un resumen necesita --level KCAL o --plan PLAN.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no summary file: its name ends in .pdf or .csv.</source>
        <translation>«%1» no es un archivo de resumen: su nombre termina en .pdf o .csv.</translation>
    </message>
    <message>
        <source>KCAL</source>
        <translation>KCAL</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>PAPER</source>
        <translation>PAPEL</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Error %1 in %2 (Line = %3)</source>
        <translation>Error %1 en %2 (Línea = %3)</translation>
    </message>
    <message>
        <source>while running %1.exe v%2.%3(Build %4)</source>
        <translation>al ejecutar %1.exe v%2.%3(Compilación %4)</translation>
    </message>
    <message>
        <source>Error = &apos;%1&apos;</source>
        <translation>Error = «%1»</translation>
    </message>
    <message>
        <source>Select &apos;OK&apos; and the program will attempt to continue running.</source>
        <translation>Elija «Aceptar» y el programa intentará seguir funcionando.</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Mensaje de error</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Not a number of servings from -32768 to 32767</source>
        <translation>No es un número de equivalentes entre -32768 y 32767</translation>
    </message>
    <message>
        <source>Division by zero: the day has no calories</source>
        <translation>División entre cero: el día no tiene calorías</translation>
    </message>
    <message>
        <source>Printer failure: %1</source>
        <translation>Fallo de la impresora: %1</translation>
    </message>
    <message>
        <source>The sheet could not be saved: %1</source>
        <translation>No se pudo guardar la hoja: %1</translation>
    </message>
    <message>
        <source>Unexpected failure: %1</source>
        <translation>Fallo inesperado: %1</translation>
    </message>
</context>
<context>
    <name>FoodGroup</name>
    <message>
        <source>Bread/Starch</source>
        <translation>Cereales</translation>
    </message>
    <message>
        <source>Meat, Lean</source>
        <translation>AOA bajo grasa</translation>
    </message>
    <message>
        <source>Meat, Med Fat</source>
        <translation>AOA mod. grasa</translation>
    </message>
    <message>
        <source>Meat, High Fat</source>
        <translation>AOA alto grasa</translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation>Verduras</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Frutas</translation>
    </message>
    <message>
        <source>Milk, Skim</source>
        <translation>Leche descr.</translation>
    </message>
    <message>
        <source>Milk, LoFat</source>
        <translation>Leche semid.</translation>
    </message>
    <message>
        <source>Milk, Whole</source>
        <translation>Leche entera</translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Aceites y grasas</translation>
    </message>
</context>
<context>
    <name>IntroWindow</name>
    <message>
        <source>Corvanta version %1.%2</source>
        <translation>Corvanta versión %1.%2</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>   MEAL ZUDUZADUV</source>
        <translation>   COMIDAS ZUDUZADUV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MealSlot</name>
    <message>
        <source>Breakfast</source>
        <translation>Desayuno</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Colación</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>MealsWindow</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Select Your Daily Calorie Intake</source>
        <translation>Elija sus calorías diarias</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Plan sugerido</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Su plan</translation>
    </message>
    <message>
        <source>Breakfast</source>
        <translation>Desayuno</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Colación</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent of calories</source>
        <translation>% de las calorías</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calorías</translation>
    </message>
    <message>
        <source>Carbs</source>
        <translation>Hidratos</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Proteínas</translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Grasa</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Meal Planner</source>
        <translation>Planificador de comidas</translation>
    </message>
    <message>
        <source>User grid back to the plan. %1</source>
        <translation>Su plan vuelve al plan sugerido. %1</translation>
    </message>
    <message>
        <source>Print to…</source>
        <translation>Imprimir en…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Prints the sheet on the default printer.</source>
        <translation>Imprime la hoja en la impresora predeterminada.</translation>
    </message>
    <message>
        <source>%1: %2 calories; carbs %3, proteins %4, fats %5 percent</source>
        <translation>%1: %2 calorías; hidratos %3, proteínas %4, grasa %5 por ciento</translation>
    </message>
    <message>
        <source>%1 kcal</source>
        <translation>%1 kcal</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, Calories</source>
        <translation>%1, Calorías</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>Next figures</source>
        <translation>Cifras siguientes</translation>
    </message>
    <message>
        <source>Previous figures</source>
        <translation>Cifras anteriores</translation>
    </message>
    <message>
        <source>Works out the day&apos;s totals and calories from the User grid (F9).</source>
        <translation>Calcula los totales y las calorías del día a partir de «Su plan» (F9).</translation>
    </message>
    <message>
        <source>Brings back the plan of the chosen level (Ctrl+R).</source>
        <translation>Vuelve al plan del nivel elegido (Ctrl+R).</translation>
    </message>
    <message>
        <source>%1 holds no number of servings; its day total was not changed. %2</source>
        <translation>%1 no contiene un número de equivalentes; su total del día no cambió. %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Ctrl+P prints to another printer or a PDF file; Ctrl+E saves the sheet as PDF.</source>
        <translation>Ctrl+P imprime en otra impresora o en un archivo PDF; Ctrl+E guarda la hoja como PDF.</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Abrir plan…</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Guardar plan</translation>
    </message>
    <message>
        <source>Save plan as…</source>
        <translation>Guardar plan como…</translation>
    </message>
    <message>
        <source>Per meal…</source>
        <translation>Por comida…</translation>
    </message>
    <message>
        <source>Opens and saves plans, shows the figures per meal, saves and prints the sheet (F10).</source>
        <translation>Abre y guarda planes, muestra las cifras por comida, guarda e imprime la hoja (F10).</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must make a Calorie selection first</source>
        <translation>Primero debe elegir un nivel de calorías</translation>
    </message>
    <message>
        <source>Are you sure you want to EXIT the program</source>
        <translation>¿Confirma que desea SALIR del programa?</translation>
    </message>
    <message>
        <source>The boxes are EMPTY !!!</source>
        <translation>¡¡¡ Las casillas están VACÍAS !!!</translation>
    </message>
    <message>
        <source>Are you sure you are ready to print this?</source>
        <translation>¿Confirma que desea imprimir esto?</translation>
    </message>
    <message>
        <source>Print?</source>
        <translation>¿Imprimir?</translation>
    </message>
    <message>
        <source>The plan was not saved: the %1 box of %2 holds no number of servings.</source>
        <translation>El plan no se guardó: la casilla %1 de %2 no contiene un número de equivalentes.</translation>
    </message>
    <message>
        <source>The summary was not made: the %1 box of %2 holds no number of servings.</source>
        <translation>El resumen no se hizo: la casilla %1 de %2 no contiene un número de equivalentes.</translation>
    </message>
</context>
<context>
    <name>PerMealView</name>
    <message>
        <source>portions of 10 g</source>
        <translation>raciones de 10 g</translation>
    </message>
    <message>
        <source>units of 12 g</source>
        <translation>unidades de 12 g</translation>
    </message>
    <message>
        <source>exchanges of 15 g</source>
        <translation>intercambios de 15 g</translation>
    </message>
    <message>
        <source>Per meal</source>
        <translation>Por comida</translation>
    </message>
    <message>
        <source>Count carbohydrate in:</source>
        <translation>Contar los hidratos de carbono en:</translation>
    </message>
    <message>
        <source>Figures per meal</source>
        <translation>Cifras por comida</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Summary…</source>
        <translation>Resumen…</translation>
    </message>
    <message>
        <source>Saves a summary for your dietitian or doctor, as PDF or CSV.</source>
        <translation>Guarda un resumen para su dietista o su médico, en PDF o CSV.</translation>
    </message>
    <message>
        <source>Type each meal&apos;s target in the Target column; leave it empty for none. The figures follow a level chosen, Calc and UnDo.</source>
        <translation>Escriba la meta de cada comida en la columna Meta; déjela vacía si no tiene. Las cifras se actualizan al elegir un nivel, con Calcular y con Deshacer.</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Hidratos de carbono (g)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Proteínas (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Grasa (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (%1)</source>
        <translation>Hidratos de carbono (%1)</translation>
    </message>
    <message>
        <source>Target (%1)</source>
        <translation>Meta (%1)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(above)</source>
        <translation>(por encima)</translation>
    </message>
    <message>
        <source>(below)</source>
        <translation>(por debajo)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no target: type a number of units in steps of one half, such as 3 or 4.5, or leave it empty.</source>
        <translation>«%1» no es una meta: escriba un número de unidades en pasos de media unidad, como 3 o 4,5, o déjela vacía.</translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Plan opened: %1, %2 kcal</source>
        <translation>Plan abierto: %1, %2 kcal</translation>
    </message>
    <message>
        <source>The plan could not be saved as %1: %2</source>
        <translation>No se pudo guardar el plan como %1: %2</translation>
    </message>
    <message>
        <source>The plan was saved as %1.</source>
        <translation>El plan se guardó como %1.</translation>
    </message>
    <message>
        <source>The plan %1 has changes that are not saved. Save them before you leave it?</source>
        <translation>El plan %1 tiene cambios sin guardar. ¿Guardarlos antes de dejarlo?</translation>
    </message>
    <message>
        <source>meal-plan-%1kcal.corvanta</source>
        <translation>plan-de-comidas-%1kcal.corvanta</translation>
    </message>
    <message>
        <source>Open a meal plan</source>
        <translation>Abrir un plan de comidas</translation>
    </message>
    <message>
        <source>Save the meal plan as</source>
        <translation>Guardar el plan de comidas como</translation>
    </message>
    <message>
        <source>Meal plans (*.%1)</source>
        <translation>Planes de comidas (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>its &quot;servings&quot; have no meal &quot;%1&quot;.</source>
        <translation>sus «servings» no tienen la comida «%1».</translation>
    </message>
    <message>
        <source>the meal &quot;%1&quot; has no count of &quot;%2&quot;.</source>
        <translation>la comida «%1» no tiene cantidad de «%2».</translation>
    </message>
    <message>
        <source>the count of &quot;%1&quot; at &quot;%2&quot; is %3, not a whole number from -32768 to 32767.</source>
        <translation>la cantidad de «%1» en «%2» es %3, no un número entero entre -32768 y 32767.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>el archivo está vacío.</translation>
    </message>
    <message>
        <source>its text ends too soon: the file may have been cut short.</source>
        <translation>su texto termina antes de tiempo: puede que el archivo esté cortado.</translation>
    </message>
    <message>
        <source>it is not a plan: its text is not JSON (the first fault is at byte %1).</source>
        <translation>no es un plan: su texto no es JSON (el primer fallo está en el byte %1).</translation>
    </message>
    <message>
        <source>it is not a plan: its JSON holds no object.</source>
        <translation>no es un plan: su JSON no contiene un objeto.</translation>
    </message>
    <message>
        <source>it is not a Corvanta meal plan: it says no &quot;format&quot;.</source>
        <translation>no es un plan de comidas de Corvanta: no indica «format».</translation>
    </message>
    <message>
        <source>it is not a Corvanta meal plan: its &quot;format&quot; is %1.</source>
        <translation>no es un plan de comidas de Corvanta: su «format» es %1.</translation>
    </message>
    <message>
        <source>its &quot;version&quot; is %1, not a whole number from 1 up.</source>
        <translation>su «version» es %1, no un número entero a partir de 1.</translation>
    </message>
    <message>
        <source>it is written in version %1 of the plan format, and this Corvanta reads version %2 and older. A newer Corvanta opens it.</source>
        <translation>está escrito en la versión %1 del formato de plan, y este Corvanta lee la versión %2 y anteriores. Un Corvanta más reciente lo abre.</translation>
    </message>
    <message>
        <source>its &quot;level&quot; is %1, not one of the daily targets %2 (kcal).</source>
        <translation>su «level» es %1, no una de las metas diarias %2 (kcal).</translation>
    </message>
    <message>
        <source>it holds no &quot;servings&quot; object.</source>
        <translation>no contiene el objeto «servings».</translation>
    </message>
    <message>
        <source>its &quot;name&quot; is %1, not a text.</source>
        <translation>su «name» es %1, no un texto.</translation>
    </message>
    <message>
        <source>its &quot;saved&quot; is %1, not a date and time as ISO 8601 writes them.</source>
        <translation>su «saved» es %1, no una fecha y hora como las escribe ISO 8601.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>ese archivo no existe.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, far more than any plan.</source>
        <translation>ocupa más de 1 MiB, mucho más que cualquier plan.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>no se puede leer (%1).</translation>
    </message>
    <message>
        <source>The plan %1 could not be opened: %2</source>
        <translation>No se pudo abrir el plan %1: %2</translation>
    </message>
    <message>
        <source>its &quot;carbohydrate-unit-grams&quot; is %1, not 15, 12 or 10.</source>
        <translation>su «carbohydrate-unit-grams» es %1, no 15, 12 ni 10.</translation>
    </message>
    <message>
        <source>its &quot;carbohydrate-targets&quot; are %1, not an object.</source>
        <translation>sus «carbohydrate-targets» son %1, no un objeto.</translation>
    </message>
    <message>
        <source>the carbohydrate target of &quot;%1&quot; is %2, not a number of units from 0 to %3 in steps of one half.</source>
        <translation>la meta de hidratos de carbono de «%1» es %2, no un número de unidades de 0 a %3 en pasos de media unidad.</translation>
    </message>
</context>
<context>
    <name>PrintSystem</name>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>The print system&apos;s library lacks %1. Reinstall the print system (CUPS).</source>
        <translation>A la biblioteca del sistema de impresión le falta %1. Vuelva a instalar el sistema de impresión (CUPS).</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer there. Choose another printer, then print again.</source>
        <translation>La impresora «%1» ya no existe. Elija otra impresora y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>the printer is paused</source>
        <translation>la impresora está en pausa</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs, so the sheet was not printed. Let it accept jobs again in the system&apos;s printer settings, then print again.</source>
        <translation>La impresora «%1» no acepta trabajos, así que la hoja no se imprimió. Permita que vuelva a aceptar trabajos en la configuración de impresoras del sistema y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the sheet (%2). Check the printer in the system&apos;s printer settings.</source>
        <translation>La impresora «%1» no aceptó la hoja (%2). Revise la impresora en la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <source>the printer has not taken the sheet yet</source>
        <translation>la impresora todavía no ha recibido la hoja</translation>
    </message>
    <message>
        <source>The print service has stopped or is not running. Start the print service (CUPS), then print again; or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>El servicio de impresión se detuvo o no está en marcha. Inicie el servicio de impresión (CUPS) y vuelva a imprimir; o guarde la hoja como PDF (Ctrl+E en la ventana del planificador).</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s printer settings, or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>No hay ninguna impresora instalada. Añada una impresora en la configuración de impresoras del sistema, o guarde la hoja como PDF (Ctrl+E en la ventana del planificador).</translation>
    </message>
    <message>
        <source>No printer is installed: the print system (CUPS) is missing. Install it and add a printer, or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>No hay ninguna impresora instalada: falta el sistema de impresión (CUPS). Instálelo y añada una impresora, o guarde la hoja como PDF (Ctrl+E en la ventana del planificador).</translation>
    </message>
    <message>
        <source>No default printer is set, so the sheet was sent to no printer. Choose a default printer in the system&apos;s printer settings, print to another printer (Ctrl+P), or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>No hay ninguna impresora predeterminada, así que la hoja no se envió a ninguna impresora. Elija una impresora predeterminada en la configuración de impresoras del sistema, imprima en otra impresora (Ctrl+P) o guarde la hoja como PDF (Ctrl+E en la ventana del planificador).</translation>
    </message>
    <message>
        <source>The print service does not answer (it may be stopped or stuck). Start the print service (CUPS) again, then print again; or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>El servicio de impresión no responde (puede estar detenido o bloqueado). Vuelva a iniciar el servicio de impresión (CUPS) y vuelva a imprimir; o guarde la hoja como PDF (Ctrl+E en la ventana del planificador).</translation>
    </message>
</context>
<context>
    <name>PrinterChooser</name>
    <message>
        <source>Print to</source>
        <translation>Imprimir en</translation>
    </message>
    <message>
        <source>Send the meal-plan sheet to:</source>
        <translation>Enviar la hoja del plan de comidas a:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, the default printer</source>
        <translation>%1, la impresora predeterminada</translation>
    </message>
    <message>
        <source>A PDF file…</source>
        <translation>Un archivo PDF…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Corvanta needs a graphical session (an X11 or Wayland desktop): start it from your desktop, or on a virtual screen with xvfb-run Corvanta.</source>
        <translation>Corvanta necesita una sesión gráfica (un escritorio X11 o Wayland): inícielo desde su escritorio, o en una pantalla virtual con xvfb-run Corvanta.</translation>
    </message>
    <message>
        <source>Corvanta: a PDF sheet is not for a terminal to show. Send it to a file (--pdf sheet.pdf, or --pdf - &gt; sheet.pdf) or to a program.</source>
        <translation>Corvanta: una hoja en PDF no es para mostrarla en una terminal. Envíela a un archivo (--pdf hoja.pdf, o --pdf - &gt; hoja.pdf) o a un programa.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Bread</source>
        <translation>Cereales y tubérculos</translation>
    </message>
    <message>
        <source>L Meat</source>
        <translation>AOA bajo en grasa</translation>
    </message>
    <message>
        <source>M Meat</source>
        <translation>AOA moderado en grasa</translation>
    </message>
    <message>
        <source>H Meat</source>
        <translation>AOA alto en grasa</translation>
    </message>
    <message>
        <source>Vegies</source>
        <translation>Verduras</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Frutas</translation>
    </message>
    <message>
        <source>S Milk</source>
        <translation>Leche descremada</translation>
    </message>
    <message>
        <source>L Milk</source>
        <translation>Leche semidescremada</translation>
    </message>
    <message>
        <source>W Milk</source>
        <translation>Leche entera</translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Aceites y grasas</translation>
    </message>
    <message>
        <source>        Date: _______________  Calories: </source>
        <translation>       Fecha: _______________  Calorías: </translation>
    </message>
    <message>
        <source>  Name: _______________________</source>
        <translation>  Nombre: _____________________</translation>
    </message>
    <message>
        <source>    NOTES: __________________________________________________________________</source>
        <translation>    NOTAS: __________________________________________________________________</translation>
    </message>
    <message>
        <source>BREAKFAST</source>
        <translation>DESAYUNO</translation>
    </message>
    <message>
        <source>LUNCH</source>
        <translation>COMIDA</translation>
    </message>
    <message>
        <source>DINNER</source>
        <translation>CENA</translation>
    </message>
    <message>
        <source>SNACK</source>
        <translation>COLACIÓN</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written (%2).</source>
        <translation>No se pudo escribir «%1» (%2).</translation>
    </message>
    <message>
        <source>The sheet could not be laid out.</source>
        <translation>No se pudo componer la hoja.</translation>
    </message>
    <message>
        <source>The sheet could not continue on a new page.</source>
        <translation>La hoja no pudo continuar en una página nueva.</translation>
    </message>
    <message>
        <source>The sheet could not be written to standard output (%1).</source>
        <translation>La hoja no se pudo escribir en la salida estándar (%1).</translation>
    </message>
    <message>
        <source>Corvanta meal plan</source>
        <translation>Plan de comidas de Corvanta</translation>
    </message>
</context>
<context>
    <name>SheetCommands</name>
    <message>
        <source>No printer is installed; the sheet can go to a PDF file.</source>
        <translation>No hay ninguna impresora instalada; la hoja puede ir a un archivo PDF.</translation>
    </message>
    <message>
        <source>Save the meal-plan sheet as PDF</source>
        <translation>Guardar la hoja del plan de comidas como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The sheet is waiting in the queue of printer &quot;%1&quot;: %2

It prints once the printer can print again. To drop it, cancel the job in the system&apos;s printer settings.</source>
        <translation>La hoja espera en la cola de la impresora «%1»: %2

Se imprimirá cuando la impresora pueda volver a imprimir. Para descartarla, cancele el trabajo en la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <source>meal-plan.pdf</source>
        <translation>plan-de-comidas.pdf</translation>
    </message>
    <message>
        <source>meal-plan-%1kcal.pdf</source>
        <translation>plan-de-comidas-%1kcal.pdf</translation>
    </message>
    <message>
        <source>The sheet was saved as %1.</source>
        <translation>La hoja se guardó como %1.</translation>
    </message>
    <message>
        <source>Save the summary for your dietitian</source>
        <translation>Guardar el resumen para su dietista</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tablas CSV (*.csv)</translation>
    </message>
    <message>
        <source>meal-plan-summary-%1kcal.pdf</source>
        <translation>resumen-plan-de-comidas-%1kcal.pdf</translation>
    </message>
    <message>
        <source>The summary was saved as %1.</source>
        <translation>El resumen se guardó como %1.</translation>
    </message>
</context>
<context>
    <name>SpokenFoodGroup</name>
    <message>
        <source>Bread/Starch</source>
        <translation>Cereales y tubérculos</translation>
    </message>
    <message>
        <source>Meat, Lean</source>
        <translation>Alimentos de origen animal, bajo aporte de grasa</translation>
    </message>
    <message>
        <source>Meat, medium-fat</source>
        <translation>Alimentos de origen animal, moderado aporte de grasa</translation>
    </message>
    <message>
        <source>Meat, high-fat</source>
        <translation>Alimentos de origen animal, alto aporte de grasa</translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation>Verduras</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Frutas</translation>
    </message>
    <message>
        <source>Milk, Skim</source>
        <translation>Leche descremada</translation>
    </message>
    <message>
        <source>Milk, low-fat</source>
        <translation>Leche semidescremada</translation>
    </message>
    <message>
        <source>Milk, Whole</source>
        <translation>Leche entera</translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Aceites y grasas</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Meal plan summary</source>
        <translation>Resumen del plan de comidas</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Daily calorie level: %1 kcal</source>
        <translation>Nivel diario de calorías: %1 kcal</translation>
    </message>
    <message>
        <source>Carbohydrate counted in %1</source>
        <translation>Hidratos de carbono contados en %1</translation>
    </message>
    <message>
        <source>The day as Calc works it out: %1 kcal; %2 % of them from carbohydrate, %3 % from protein, %4 % from fat</source>
        <translation>El día según Calcular: %1 kcal; el %2 % de ellas de los hidratos de carbono, el %3 % de las proteínas, el %4 % de la grasa</translation>
    </message>
    <message>
        <source>Servings per meal</source>
        <translation>Equivalentes por comida</translation>
    </message>
    <message>
        <source>Food group</source>
        <translation>Grupo de alimentos</translation>
    </message>
    <message>
        <source>Per meal</source>
        <translation>Por comida</translation>
    </message>
    <message>
        <source>(above)</source>
        <translation>(por encima)</translation>
    </message>
    <message>
        <source>(below)</source>
        <translation>(por debajo)</translation>
    </message>
    <message>
        <source>Meal</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Hidratos de carbono (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (units)</source>
        <translation>Hidratos de carbono (unidades)</translation>
    </message>
    <message>
        <source>Target (units)</source>
        <translation>Meta (unidades)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Proteínas (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Grasa (g)</translation>
    </message>
    <message>
        <source>Built-in plan, %1 kcal</source>
        <translation>Plan incorporado, %1 kcal</translation>
    </message>
    <message>
        <source>The summary could not be saved as %1: %2</source>
        <translation>No se pudo guardar el resumen como %1: %2</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket), which is never replaced</source>
        <translation>no es un archivo normal (es un dispositivo, una tubería o un socket), y eso nunca se reemplaza</translation>
    </message>
    <message>
        <source>the disk took only part of it</source>
        <translation>el disco solo recibió una parte</translation>
    </message>
</context>
</TS>
