<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>The daily calorie level of the sheet: %1.</source>
        <translation>Le niveau quotidien de calories de la feuille&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The paper of the sheet: a4 or letter. Without it, the locale&apos;s paper.</source>
        <translation>Le papier de la feuille&#xa0;: a4 ou letter. Sans cette option, le papier des paramètres régionaux.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a calorie level.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un niveau de calories.</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write.</source>
        <translation>--pdf demande le nom du fichier à écrire.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a paper.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un papier.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 est donné plus d’une fois.</translation>
    </message>
    <message>
        <source>Corvanta plans a day&apos;s meals in standard servings of food groups.
Without options it opens its windows; given a plan file (.corvanta), it opens that plan once the title screen is answered. With --level or --plan and --pdf it writes the printed sheet of a built-in plan or of a plan file to a PDF file, with no window and no display needed.</source>
        <translation>Corvanta planifie les repas de la journée en échanges de groupes d’aliments.
Sans option, il ouvre ses fenêtres&#x202f;; avec un fichier de plan (.corvanta), il ouvre ce plan une fois l’écran de présentation fermé. Avec --level ou --plan et --pdf, il écrit la feuille imprimée d’un plan intégré ou d’un fichier de plan dans un fichier PDF, sans fenêtre et sans écran.</translation>
    </message>
    <message>
        <source>The plan file (.corvanta) of the sheet, instead of a level.</source>
        <translation>Le fichier de plan (.corvanta) de la feuille, au lieu d’un niveau.</translation>
    </message>
    <message>
        <source>Write that level&apos;s or plan&apos;s sheet, calculated as Calc does, to FILE as PDF.</source>
        <translation>Écrit la feuille de ce niveau ou de ce plan, calculée comme le fait Calculer, dans FICHIER en PDF.</translation>
    </message>
    <message>
        <source>A plan file to open in the planner window.</source>
        <translation>Un fichier de plan à ouvrir dans la fenêtre du planificateur.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: one plan opens at a time.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;»&#xa0;: un seul plan s’ouvre à la fois.</translation>
    </message>
    <message>
        <source>--level and --plan do not go together: a sheet is of a built-in level or of a plan file.</source>
        <translation>--level et --plan ne vont pas ensemble&#xa0;: une feuille est celle d’un niveau intégré ou d’un fichier de plan.</translation>
    </message>
    <message>
        <source>--plan needs the name of the plan file.</source>
        <translation>--plan demande le nom du fichier de plan.</translation>
    </message>
    <message>
        <source>A sheet needs --pdf FILE with --level KCAL or --plan PLAN.</source>
        <translation>Une feuille demande --pdf FICHIER avec --level KCAL ou --plan PLAN.</translation>
    </message>
    <message>
        <source>Allowed: --level KCAL with KCAL one of %1, or --plan PLAN; --pdf FILE or --summary FILE.pdf|FILE.csv; --paper a4 or --paper letter; one plan file to open. Run Corvanta --help for more.</source>
        <translation>Valeurs permises&#xa0;: --level KCAL, KCAL étant l’un de %1, ou --plan PLAN&#x202f;; --pdf FICHIER ou --summary FICHIER.pdf|FICHIER.csv&#x202f;; --paper a4 ou --paper letter&#x202f;; un fichier de plan à ouvrir. Lancez Corvanta --help pour en savoir plus.</translation>
    </message>
    <message>
        <source>Write a summary of that level&apos;s or plan&apos;s figures per meal for a dietitian or doctor to FILE: a one-page PDF for a name ending in .pdf, a CSV table for one ending in .csv.</source>
        <translation>Écrit dans FICHIER un résumé des chiffres par repas de ce niveau ou de ce plan pour la ou le diététiste ou le médecin&#xa0;: un PDF d’une page pour un nom finissant par .pdf, un tableau CSV pour un nom finissant par .csv.</translation>
    </message>
    <message>
        <source>--pdf and --summary do not go together: one file is written at a time.</source>
        <translation>--pdf et --summary ne vont pas ensemble&#xa0;: un seul fichier s’écrit à la fois.</translation>
    </message>
    <message>
        <source>A summary needs --level KCAL or --plan PLAN.</source>
        <translation>Un résumé demande --level KCAL ou --plan PLAN.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no summary file: its name ends in .pdf or .csv.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier de résumé&#xa0;: son nom finit par .pdf ou .csv.</translation>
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
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>PAPER</source>
        <translation>PAPIER</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Error %1 in %2 (Line = %3)</source>
        <translation>Erreur %1 dans %2 (Ligne = %3)</translation>
    </message>
    <message>
        <source>while running %1.exe v%2.%3(Build %4)</source>
        <translation>lors de l’exécution de %1.exe v%2.%3(Compilation %4)</translation>
    </message>
    <message>
        <source>Error = &apos;%1&apos;</source>
        <translation>Erreur = «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Select &apos;OK&apos; and the program will attempt to continue running.</source>
        <translation>Choisissez «&#xa0;OK&#xa0;» et le programme tentera de continuer.</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Message d’erreur</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Not a number of servings from -32768 to 32767</source>
        <translation>Pas un nombre d’échanges de -32768 à 32767</translation>
    </message>
    <message>
        <source>Division by zero: the day has no calories</source>
        <translation>Division par zéro&#xa0;: la journée n’a pas de calories</translation>
    </message>
    <message>
        <source>Printer failure: %1</source>
        <translation>Échec de l’imprimante&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sheet could not be saved: %1</source>
        <translation>La feuille n’a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unexpected failure: %1</source>
        <translation>Échec inattendu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FoodGroup</name>
    <message>
        <source>Bread/Starch</source>
        <translation>Féculents</translation>
    </message>
    <message>
        <source>Meat, Lean</source>
        <translation>Viande maigre</translation>
    </message>
    <message>
        <source>Meat, Med Fat</source>
        <translation>Viande mi-grasse</translation>
    </message>
    <message>
        <source>Meat, High Fat</source>
        <translation>Viande grasse</translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation>Légumes</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <source>Milk, Skim</source>
        <translation>Lait écrémé</translation>
    </message>
    <message>
        <source>Milk, LoFat</source>
        <translation>Lait demi-écr.</translation>
    </message>
    <message>
        <source>Milk, Whole</source>
        <translation>Lait entier</translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Mat. grasses</translation>
    </message>
</context>
<context>
    <name>IntroWindow</name>
    <message>
        <source>Corvanta version %1.%2</source>
        <translation>Corvanta version %1.%2</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>   MEAL ZUDUZADUV</source>
        <translation>   REPAS ZUDUZADUV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MealSlot</name>
    <message>
        <source>Breakfast</source>
        <translation>Petit-déjeuner</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Déjeuner</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Dîner</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Collation</translation>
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
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Select Your Daily Calorie Intake</source>
        <translation>Choisissez vos calories du jour</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Plan proposé</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Votre plan</translation>
    </message>
    <message>
        <source>Breakfast</source>
        <translation>Petit-déjeuner</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Déjeuner</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Dîner</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Collation</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent of calories</source>
        <translation>% des calories</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calories</translation>
    </message>
    <message>
        <source>Carbs</source>
        <translation>Glucides</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Protéines</translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Lipides</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Meal Planner</source>
        <translation>Planificateur de repas</translation>
    </message>
    <message>
        <source>User grid back to the plan. %1</source>
        <translation>Votre plan revient au plan proposé. %1</translation>
    </message>
    <message>
        <source>Print to…</source>
        <translation>Imprimer vers…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Prints the sheet on the default printer.</source>
        <translation>Imprime la feuille sur l’imprimante par défaut.</translation>
    </message>
    <message>
        <source>%1: %2 calories; carbs %3, proteins %4, fats %5 percent</source>
        <translation>%1&#xa0;: %2 calories&#x202f;; glucides %3, protéines %4, lipides %5 pour cent</translation>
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
        <translation>%1, Calories</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>Next figures</source>
        <translation>Chiffres suivants</translation>
    </message>
    <message>
        <source>Previous figures</source>
        <translation>Chiffres précédents</translation>
    </message>
    <message>
        <source>Works out the day&apos;s totals and calories from the User grid (F9).</source>
        <translation>Calcule les totaux et les calories de la journée à partir de «&#xa0;Votre plan&#xa0;» (F9).</translation>
    </message>
    <message>
        <source>Brings back the plan of the chosen level (Ctrl+R).</source>
        <translation>Revient au plan du niveau choisi (Ctrl+R).</translation>
    </message>
    <message>
        <source>%1 holds no number of servings; its day total was not changed. %2</source>
        <translation>%1 ne contient pas un nombre d’échanges&#x202f;; son total de la journée n’a pas changé. %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Ctrl+P prints to another printer or a PDF file; Ctrl+E saves the sheet as PDF.</source>
        <translation>Ctrl+P imprime sur une autre imprimante ou dans un fichier PDF&#x202f;; Ctrl+E enregistre la feuille en PDF.</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Ouvrir un plan…</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Enregistrer le plan</translation>
    </message>
    <message>
        <source>Save plan as…</source>
        <translation>Enregistrer le plan sous…</translation>
    </message>
    <message>
        <source>Per meal…</source>
        <translation>Par repas…</translation>
    </message>
    <message>
        <source>Opens and saves plans, shows the figures per meal, saves and prints the sheet (F10).</source>
        <translation>Ouvre et enregistre les plans, montre les chiffres par repas, enregistre et imprime la feuille (F10).</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must make a Calorie selection first</source>
        <translation>Choisissez d’abord un niveau de calories</translation>
    </message>
    <message>
        <source>Are you sure you want to EXIT the program</source>
        <translation>Voulez-vous vraiment QUITTER le programme&#x202f;?</translation>
    </message>
    <message>
        <source>The boxes are EMPTY !!!</source>
        <translation>Les cases sont VIDES&#x202f;!!!</translation>
    </message>
    <message>
        <source>Are you sure you are ready to print this?</source>
        <translation>Voulez-vous vraiment imprimer ceci&#x202f;?</translation>
    </message>
    <message>
        <source>Print?</source>
        <translation>Imprimer&#x202f;?</translation>
    </message>
    <message>
        <source>The plan was not saved: the %1 box of %2 holds no number of servings.</source>
        <translation>Le plan n’a pas été enregistré&#xa0;: la case %1 de %2 ne contient pas un nombre d’échanges.</translation>
    </message>
    <message>
        <source>The summary was not made: the %1 box of %2 holds no number of servings.</source>
        <translation>Le résumé n’a pas été fait&#xa0;: la case %1 de %2 ne contient pas un nombre d’échanges.</translation>
    </message>
</context>
<context>
    <name>PerMealView</name>
    <message>
        <source>portions of 10 g</source>
        <translation>portions de 10 g</translation>
    </message>
    <message>
        <source>units of 12 g</source>
        <translation>unités de 12 g</translation>
    </message>
    <message>
        <source>exchanges of 15 g</source>
        <translation>échanges de 15 g</translation>
    </message>
    <message>
        <source>Per meal</source>
        <translation>Par repas</translation>
    </message>
    <message>
        <source>Count carbohydrate in:</source>
        <translation>Compter les glucides en&#xa0;:</translation>
    </message>
    <message>
        <source>Figures per meal</source>
        <translation>Chiffres par repas</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Journée</translation>
    </message>
    <message>
        <source>Summary…</source>
        <translation>Résumé…</translation>
    </message>
    <message>
        <source>Saves a summary for your dietitian or doctor, as PDF or CSV.</source>
        <translation>Enregistre un résumé pour votre diététiste ou votre médecin, en PDF ou en CSV.</translation>
    </message>
    <message>
        <source>Type each meal&apos;s target in the Target column; leave it empty for none. The figures follow a level chosen, Calc and UnDo.</source>
        <translation>Tapez la cible de chaque repas dans la colonne Cible&#x202f;; laissez-la vide s’il n’y en a pas. Les chiffres suivent le niveau choisi, Calculer et Défaire.</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Glucides (g)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Protéines (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Lipides (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (%1)</source>
        <translation>Glucides (%1)</translation>
    </message>
    <message>
        <source>Target (%1)</source>
        <translation>Cible (%1)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(above)</source>
        <translation>(au-dessus)</translation>
    </message>
    <message>
        <source>(below)</source>
        <translation>(en dessous)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no target: type a number of units in steps of one half, such as 3 or 4.5, or leave it empty.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une cible&#xa0;: tapez un nombre d’unités par pas d’une demie, comme 3 ou 4,5, ou laissez-la vide.</translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Plan opened: %1, %2 kcal</source>
        <translation>Plan ouvert&#xa0;: %1, %2 kcal</translation>
    </message>
    <message>
        <source>The plan could not be saved as %1: %2</source>
        <translation>Le plan n’a pas pu être enregistré sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The plan was saved as %1.</source>
        <translation>Le plan a été enregistré sous %1.</translation>
    </message>
    <message>
        <source>The plan %1 has changes that are not saved. Save them before you leave it?</source>
        <translation>Le plan %1 a des modifications non enregistrées. Les enregistrer avant de le quitter&#x202f;?</translation>
    </message>
    <message>
        <source>meal-plan-%1kcal.corvanta</source>
        <translation>plan-de-repas-%1kcal.corvanta</translation>
    </message>
    <message>
        <source>Open a meal plan</source>
        <translation>Ouvrir un plan de repas</translation>
    </message>
    <message>
        <source>Save the meal plan as</source>
        <translation>Enregistrer le plan de repas sous</translation>
    </message>
    <message>
        <source>Meal plans (*.%1)</source>
        <translation>Plans de repas (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>its &quot;servings&quot; have no meal &quot;%1&quot;.</source>
        <translation>ses «&#xa0;servings&#xa0;» n’ont pas de repas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>the meal &quot;%1&quot; has no count of &quot;%2&quot;.</source>
        <translation>le repas «&#xa0;%1&#xa0;» n’a pas de nombre de «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>the count of &quot;%1&quot; at &quot;%2&quot; is %3, not a whole number from -32768 to 32767.</source>
        <translation>le nombre de «&#xa0;%1&#xa0;» à «&#xa0;%2&#xa0;» est %3, pas un nombre entier de -32768 à 32767.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>le fichier est vide.</translation>
    </message>
    <message>
        <source>its text ends too soon: the file may have been cut short.</source>
        <translation>son texte s’arrête trop tôt&#xa0;: le fichier a peut-être été tronqué.</translation>
    </message>
    <message>
        <source>it is not a plan: its text is not JSON (the first fault is at byte %1).</source>
        <translation>ce n’est pas un plan&#xa0;: son texte n’est pas du JSON (la première erreur est à l’octet %1).</translation>
    </message>
    <message>
        <source>it is not a plan: its JSON holds no object.</source>
        <translation>ce n’est pas un plan&#xa0;: son JSON ne contient pas d’objet.</translation>
    </message>
    <message>
        <source>it is not a Corvanta meal plan: it says no &quot;format&quot;.</source>
        <translation>ce n’est pas un plan de repas Corvanta&#xa0;: il n’indique pas de «&#xa0;format&#xa0;».</translation>
    </message>
    <message>
        <source>it is not a Corvanta meal plan: its &quot;format&quot; is %1.</source>
        <translation>ce n’est pas un plan de repas Corvanta&#xa0;: son «&#xa0;format&#xa0;» est %1.</translation>
    </message>
    <message>
        <source>its &quot;version&quot; is %1, not a whole number from 1 up.</source>
        <translation>sa «&#xa0;version&#xa0;» est %1, pas un nombre entier à partir de 1.</translation>
    </message>
    <message>
        <source>it is written in version %1 of the plan format, and this Corvanta reads version %2 and older. A newer Corvanta opens it.</source>
        <translation>il est écrit dans la version %1 du format de plan, et ce Corvanta lit la version %2 et les précédentes. Un Corvanta plus récent l’ouvre.</translation>
    </message>
    <message>
        <source>its &quot;level&quot; is %1, not one of the daily targets %2 (kcal).</source>
        <translation>son «&#xa0;level&#xa0;» est %1, pas l’une des cibles quotidiennes %2 (kcal).</translation>
    </message>
    <message>
        <source>it holds no &quot;servings&quot; object.</source>
        <translation>il ne contient pas d’objet «&#xa0;servings&#xa0;».</translation>
    </message>
    <message>
        <source>its &quot;name&quot; is %1, not a text.</source>
        <translation>son «&#xa0;name&#xa0;» est %1, pas un texte.</translation>
    </message>
    <message>
        <source>its &quot;saved&quot; is %1, not a date and time as ISO 8601 writes them.</source>
        <translation>son «&#xa0;saved&#xa0;» est %1, pas une date et une heure écrites selon l’ISO 8601.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, far more than any plan.</source>
        <translation>il dépasse 1 Mio, bien plus que tout plan.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>il ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>The plan %1 could not be opened: %2</source>
        <translation>Le plan %1 n’a pas pu être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>its &quot;carbohydrate-unit-grams&quot; is %1, not 15, 12 or 10.</source>
        <translation>son «&#xa0;carbohydrate-unit-grams&#xa0;» est %1, pas 15, 12 ou 10.</translation>
    </message>
    <message>
        <source>its &quot;carbohydrate-targets&quot; are %1, not an object.</source>
        <translation>ses «&#xa0;carbohydrate-targets&#xa0;» sont %1, pas un objet.</translation>
    </message>
    <message>
        <source>the carbohydrate target of &quot;%1&quot; is %2, not a number of units from 0 to %3 in steps of one half.</source>
        <translation>la cible de glucides de «&#xa0;%1&#xa0;» est %2, pas un nombre d’unités de 0 à %3 par pas d’une demie.</translation>
    </message>
</context>
<context>
    <name>PrintSystem</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The print system&apos;s library lacks %1. Reinstall the print system (CUPS).</source>
        <translation>Il manque %1 à la bibliothèque du système d’impression. Réinstallez le système d’impression (CUPS).</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer there. Choose another printer, then print again.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’existe plus. Choisissez une autre imprimante, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <source>the printer is paused</source>
        <translation>l’imprimante est en pause</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs, so the sheet was not printed. Let it accept jobs again in the system&apos;s printer settings, then print again.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’accepte pas de travaux&#xa0;: la feuille n’a donc pas été imprimée. Faites-lui accepter les travaux de nouveau dans les paramètres d’impression du système, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the sheet (%2). Check the printer in the system&apos;s printer settings.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’a pas pris la feuille (%2). Vérifiez l’imprimante dans les paramètres d’impression du système.</translation>
    </message>
    <message>
        <source>the printer has not taken the sheet yet</source>
        <translation>l’imprimante n’a pas encore pris la feuille</translation>
    </message>
    <message>
        <source>The print service has stopped or is not running. Start the print service (CUPS), then print again; or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>Le service d’impression s’est arrêté ou ne fonctionne pas. Démarrez le service d’impression (CUPS), puis imprimez de nouveau&#x202f;; ou enregistrez plutôt la feuille en PDF (Ctrl+E dans la fenêtre du planificateur).</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s printer settings, or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>Aucune imprimante n’est installée. Ajoutez une imprimante dans les paramètres d’impression du système, ou enregistrez plutôt la feuille en PDF (Ctrl+E dans la fenêtre du planificateur).</translation>
    </message>
    <message>
        <source>No printer is installed: the print system (CUPS) is missing. Install it and add a printer, or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>Aucune imprimante n’est installée&#xa0;: le système d’impression (CUPS) manque. Installez-le et ajoutez une imprimante, ou enregistrez plutôt la feuille en PDF (Ctrl+E dans la fenêtre du planificateur).</translation>
    </message>
    <message>
        <source>No default printer is set, so the sheet was sent to no printer. Choose a default printer in the system&apos;s printer settings, print to another printer (Ctrl+P), or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>Aucune imprimante par défaut n’est choisie&#xa0;: la feuille n’a donc été envoyée à aucune imprimante. Choisissez une imprimante par défaut dans les paramètres d’impression du système, imprimez vers une autre imprimante (Ctrl+P), ou enregistrez plutôt la feuille en PDF (Ctrl+E dans la fenêtre du planificateur).</translation>
    </message>
    <message>
        <source>The print service does not answer (it may be stopped or stuck). Start the print service (CUPS) again, then print again; or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>Le service d’impression ne répond pas (il est peut-être arrêté ou bloqué). Redémarrez le service d’impression (CUPS), puis imprimez de nouveau&#x202f;; ou enregistrez plutôt la feuille en PDF (Ctrl+E dans la fenêtre du planificateur).</translation>
    </message>
</context>
<context>
    <name>PrinterChooser</name>
    <message>
        <source>Print to</source>
        <translation>Imprimer vers</translation>
    </message>
    <message>
        <source>Send the meal-plan sheet to:</source>
        <translation>Envoyer la feuille du plan de repas vers&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, the default printer</source>
        <translation>%1, l’imprimante par défaut</translation>
    </message>
    <message>
        <source>A PDF file…</source>
        <translation>Un fichier PDF…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Corvanta needs a graphical session (an X11 or Wayland desktop): start it from your desktop, or on a virtual screen with xvfb-run Corvanta.</source>
        <translation>Corvanta a besoin d’une session graphique (un bureau X11 ou Wayland)&#xa0;: lancez-le depuis votre bureau, ou sur un écran virtuel avec xvfb-run Corvanta.</translation>
    </message>
    <message>
        <source>Corvanta: a PDF sheet is not for a terminal to show. Send it to a file (--pdf sheet.pdf, or --pdf - &gt; sheet.pdf) or to a program.</source>
        <translation>Corvanta&#xa0;: une feuille PDF n’est pas faite pour être affichée dans un terminal. Envoyez-la dans un fichier (--pdf feuille.pdf, ou --pdf - &gt; feuille.pdf) ou vers un programme.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Bread</source>
        <translation>Féculents</translation>
    </message>
    <message>
        <source>L Meat</source>
        <translation>Viande maigre</translation>
    </message>
    <message>
        <source>M Meat</source>
        <translation>Viande mi-grasse</translation>
    </message>
    <message>
        <source>H Meat</source>
        <translation>Viande grasse</translation>
    </message>
    <message>
        <source>Vegies</source>
        <translation>Légumes</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <source>S Milk</source>
        <translation>Lait écrémé</translation>
    </message>
    <message>
        <source>L Milk</source>
        <translation>Lait demi-écrémé</translation>
    </message>
    <message>
        <source>W Milk</source>
        <translation>Lait entier</translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Matières grasses</translation>
    </message>
    <message>
        <source>        Date: _______________  Calories: </source>
        <translation>       Date : _______________  Calories : </translation>
    </message>
    <message>
        <source>  Name: _______________________</source>
        <translation>  Nom : _______________________</translation>
    </message>
    <message>
        <source>    NOTES: __________________________________________________________________</source>
        <translation>   NOTES : __________________________________________________________________</translation>
    </message>
    <message>
        <source>BREAKFAST</source>
        <translation>PETIT-DÉJEUNER</translation>
    </message>
    <message>
        <source>LUNCH</source>
        <translation>DÉJEUNER</translation>
    </message>
    <message>
        <source>DINNER</source>
        <translation>DÎNER</translation>
    </message>
    <message>
        <source>SNACK</source>
        <translation>COLLATION</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written (%2).</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>The sheet could not be laid out.</source>
        <translation>La feuille n’a pas pu être mise en page.</translation>
    </message>
    <message>
        <source>The sheet could not continue on a new page.</source>
        <translation>La feuille n’a pas pu continuer sur une nouvelle page.</translation>
    </message>
    <message>
        <source>The sheet could not be written to standard output (%1).</source>
        <translation>La feuille n’a pas pu être écrite sur la sortie standard (%1).</translation>
    </message>
    <message>
        <source>Corvanta meal plan</source>
        <translation>Plan de repas Corvanta</translation>
    </message>
</context>
<context>
    <name>SheetCommands</name>
    <message>
        <source>No printer is installed; the sheet can go to a PDF file.</source>
        <translation>Aucune imprimante n’est installée&#x202f;; la feuille peut aller dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Save the meal-plan sheet as PDF</source>
        <translation>Enregistrer la feuille du plan de repas en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The sheet is waiting in the queue of printer &quot;%1&quot;: %2

It prints once the printer can print again. To drop it, cancel the job in the system&apos;s printer settings.</source>
        <translation>La feuille attend dans la file de l’imprimante «&#xa0;%1&#xa0;»&#xa0;: %2

Elle s’imprimera dès que l’imprimante pourra imprimer de nouveau. Pour l’abandonner, annulez le travail dans les paramètres d’impression du système.</translation>
    </message>
    <message>
        <source>meal-plan.pdf</source>
        <translation>plan-de-repas.pdf</translation>
    </message>
    <message>
        <source>meal-plan-%1kcal.pdf</source>
        <translation>plan-de-repas-%1kcal.pdf</translation>
    </message>
    <message>
        <source>The sheet was saved as %1.</source>
        <translation>La feuille a été enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Save the summary for your dietitian</source>
        <translation>Enregistrer le résumé pour votre diététiste</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tableaux CSV (*.csv)</translation>
    </message>
    <message>
        <source>meal-plan-summary-%1kcal.pdf</source>
        <translation>resume-plan-de-repas-%1kcal.pdf</translation>
    </message>
    <message>
        <source>The summary was saved as %1.</source>
        <translation>Le résumé a été enregistré sous %1.</translation>
    </message>
</context>
<context>
    <name>SpokenFoodGroup</name>
    <message>
        <source>Bread/Starch</source>
        <translation>Féculents</translation>
    </message>
    <message>
        <source>Meat, Lean</source>
        <translation>Viande maigre</translation>
    </message>
    <message>
        <source>Meat, medium-fat</source>
        <translation>Viande mi-grasse</translation>
    </message>
    <message>
        <source>Meat, high-fat</source>
        <translation>Viande grasse</translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation>Légumes</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <source>Milk, Skim</source>
        <translation>Lait écrémé</translation>
    </message>
    <message>
        <source>Milk, low-fat</source>
        <translation>Lait demi-écrémé</translation>
    </message>
    <message>
        <source>Milk, Whole</source>
        <translation>Lait entier</translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Matières grasses</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Day</source>
        <translation>Journée</translation>
    </message>
    <message>
        <source>Meal plan summary</source>
        <translation>Résumé du plan de repas</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plan&#xa0;: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>Daily calorie level: %1 kcal</source>
        <translation>Niveau quotidien de calories&#xa0;: %1 kcal</translation>
    </message>
    <message>
        <source>Carbohydrate counted in %1</source>
        <translation>Glucides comptés en %1</translation>
    </message>
    <message>
        <source>The day as Calc works it out: %1 kcal; %2 % of them from carbohydrate, %3 % from protein, %4 % from fat</source>
        <translation>La journée selon Calculer&#xa0;: %1 kcal&#x202f;; %2 % venant des glucides, %3 % des protéines, %4 % des lipides</translation>
    </message>
    <message>
        <source>Servings per meal</source>
        <translation>Échanges par repas</translation>
    </message>
    <message>
        <source>Food group</source>
        <translation>Groupe d’aliments</translation>
    </message>
    <message>
        <source>Per meal</source>
        <translation>Par repas</translation>
    </message>
    <message>
        <source>(above)</source>
        <translation>(au-dessus)</translation>
    </message>
    <message>
        <source>(below)</source>
        <translation>(en dessous)</translation>
    </message>
    <message>
        <source>Meal</source>
        <translation>Repas</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Glucides (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (units)</source>
        <translation>Glucides (unités)</translation>
    </message>
    <message>
        <source>Target (units)</source>
        <translation>Cible (unités)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Protéines (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Lipides (g)</translation>
    </message>
    <message>
        <source>Built-in plan, %1 kcal</source>
        <translation>Plan intégré, %1 kcal</translation>
    </message>
    <message>
        <source>The summary could not be saved as %1: %2</source>
        <translation>Le résumé n’a pas pu être enregistré sous %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket), which is never replaced</source>
        <translation>ce n’est pas un fichier ordinaire (c’est un périphérique, un tube ou une socket), qui n’est jamais remplacé</translation>
    </message>
    <message>
        <source>the disk took only part of it</source>
        <translation>le disque n’en a reçu qu’une partie</translation>
    </message>
</context>
</TS>
