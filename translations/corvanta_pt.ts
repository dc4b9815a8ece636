<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>The daily calorie level of the sheet: %1.</source>
        <translation>O nível diário de calorias da folha: %1.</translation>
    </message>
    <message>
        <source>The paper of the sheet: a4 or letter. Without it, the locale&apos;s paper.</source>
        <translation>O papel da folha: a4 ou letter. Sem esta opção, o papel da configuração regional.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a calorie level.</source>
        <translation>“%1” não é um nível de calorias.</translation>
    </message>
    <message>
        <source>--pdf needs the name of the file to write.</source>
        <translation>--pdf precisa do nome do arquivo a ser gravado.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a paper.</source>
        <translation>“%1” não é um papel.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 aparece mais de uma vez.</translation>
    </message>
    <message>
        <source>Corvanta plans a day&apos;s meals in standard servings of food groups.
Without options it opens its windows; given a plan file (.corvanta), it opens that plan once the title screen is answered. With --level or --plan and --pdf it writes the printed sheet of a built-in plan or of a plan file to a PDF file, with no window and no display needed.</source>
        <translation>O Corvanta planeja as refeições do dia em porções de grupos de alimentos.
Sem opções, abre suas janelas; com um arquivo de plano (.corvanta), abre esse plano depois de respondida a tela de apresentação. Com --level ou --plan e --pdf, grava a folha impressa de um plano embutido ou de um arquivo de plano em um arquivo PDF, sem janelas e sem precisar de tela.</translation>
    </message>
    <message>
        <source>The plan file (.corvanta) of the sheet, instead of a level.</source>
        <translation>O arquivo de plano (.corvanta) da folha, em vez de um nível.</translation>
    </message>
    <message>
        <source>Write that level&apos;s or plan&apos;s sheet, calculated as Calc does, to FILE as PDF.</source>
        <translation>Grava a folha desse nível ou plano, calculada como Calcular faz, em ARQUIVO como PDF.</translation>
    </message>
    <message>
        <source>A plan file to open in the planner window.</source>
        <translation>Um arquivo de plano para abrir na janela do planejador.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: one plan opens at a time.</source>
        <translation>Argumento inesperado “%1”: abre-se um plano de cada vez.</translation>
    </message>
    <message>
        <source>--level and --plan do not go together: a sheet is of a built-in level or of a plan file.</source>
        <translation>--level e --plan não andam juntos: uma folha é de um nível embutido ou de um arquivo de plano.</translation>
    </message>
    <message>
        <source>--plan needs the name of the plan file.</source>
        <translation>--plan precisa do nome do arquivo de plano.</translation>
    </message>
    <message>
        <source>A sheet needs --pdf FILE with --level KCAL or --plan PLAN.</source>
        <translation>Uma folha precisa de --pdf ARQUIVO com --level KCAL ou --plan PLANO.</translation>
    </message>
    <message>
        <source>Allowed: --level KCAL with KCAL one of %1, or --plan PLAN; --pdf FILE or --summary FILE.pdf|FILE.csv; --paper a4 or --paper letter; one plan file to open. Run Corvanta --help for more.</source>
        <translation>Permitido: --level KCAL, com KCAL um de %1, ou --plan PLANO; --pdf ARQUIVO ou --summary ARQUIVO.pdf|ARQUIVO.csv; --paper a4 ou --paper letter; um arquivo de plano para abrir. Execute Corvanta --help para saber mais.</translation>
    </message>
    <message>
        <source>Write a summary of that level&apos;s or plan&apos;s figures per meal for a dietitian or doctor to FILE: a one-page PDF for a name ending in .pdf, a CSV table for one ending in .csv.</source>
        <translation>Grava em ARQUIVO um resumo dos números por refeição desse nível ou plano para o nutricionista ou o médico: um PDF de uma página para um nome terminado em .pdf, uma tabela CSV para um terminado em .csv.</translation>
    </message>
    <message>
        <source>--pdf and --summary do not go together: one file is written at a time.</source>
        <translation>--pdf e --summary não andam juntos: grava-se um arquivo de cada vez.</translation>
    </message>
    <message>
        <source>A summary needs --level KCAL or --plan PLAN.</source>
        <translation>Um resumo precisa de --level KCAL ou --plan PLANO.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no summary file: its name ends in .pdf or .csv.</source>
        <translation>“%1” não é um arquivo de resumo: seu nome termina em .pdf ou .csv.</translation>
    </message>
    <message>
        <source>KCAL</source>
        <translation>KCAL</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>PLANO</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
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
        <translation>Erro %1 em %2 (Linha = %3)</translation>
    </message>
    <message>
        <source>while running %1.exe v%2.%3(Build %4)</source>
        <translation>ao executar %1.exe v%2.%3(Compilação %4)</translation>
    </message>
    <message>
        <source>Error = &apos;%1&apos;</source>
        <translation>Erro = “%1”</translation>
    </message>
    <message>
        <source>Select &apos;OK&apos; and the program will attempt to continue running.</source>
        <translation>Escolha “OK” e o programa tentará continuar funcionando.</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Mensagem de erro</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Not a number of servings from -32768 to 32767</source>
        <translation>Não é um número de porções entre -32768 e 32767</translation>
    </message>
    <message>
        <source>Division by zero: the day has no calories</source>
        <translation>Divisão por zero: o dia não tem calorias</translation>
    </message>
    <message>
        <source>Printer failure: %1</source>
        <translation>Falha da impressora: %1</translation>
    </message>
    <message>
        <source>The sheet could not be saved: %1</source>
        <translation>Não foi possível salvar a folha: %1</translation>
    </message>
    <message>
        <source>Unexpected failure: %1</source>
        <translation>Falha inesperada: %1</translation>
    </message>
</context>
<context>
    <name>FoodGroup</name>
    <message>
        <source>Bread/Starch</source>
        <translation>Cereais</translation>
    </message>
    <message>
        <source>Meat, Lean</source>
        <translation>Carne magra</translation>
    </message>
    <message>
        <source>Meat, Med Fat</source>
        <translation>Carne semigorda</translation>
    </message>
    <message>
        <source>Meat, High Fat</source>
        <translation>Carne gorda</translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation>Hortaliças</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Frutas</translation>
    </message>
    <message>
        <source>Milk, Skim</source>
        <translation>Leite desn.</translation>
    </message>
    <message>
        <source>Milk, LoFat</source>
        <translation>Leite semid.</translation>
    </message>
    <message>
        <source>Milk, Whole</source>
        <translation>Leite integral</translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Gorduras</translation>
    </message>
</context>
<context>
    <name>IntroWindow</name>
    <message>
        <source>Corvanta version %1.%2</source>
        <translation>Corvanta versão %1.%2</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>   MEAL ZUDUZADUV</source>
        <translation>   REFEIÇÕES ZUDUZADUV</translation>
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
        <translation>Café da manhã</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Almoço</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Jantar</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Lanche</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Select Your Daily Calorie Intake</source>
        <translation>Escolha suas calorias diárias</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Plano sugerido</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Seu plano</translation>
    </message>
    <message>
        <source>Breakfast</source>
        <translation>Café da manhã</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Almoço</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Jantar</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Lanche</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent of calories</source>
        <translation>% das calorias</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calorias</translation>
    </message>
    <message>
        <source>Carbs</source>
        <translation>Carboidratos</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Proteínas</translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Gorduras</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Meal Planner</source>
        <translation>Planejador de refeições</translation>
    </message>
    <message>
        <source>User grid back to the plan. %1</source>
        <translation>Seu plano volta ao plano sugerido. %1</translation>
    </message>
    <message>
        <source>Print to…</source>
        <translation>Imprimir em…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salvar como PDF…</translation>
    </message>
    <message>
        <source>Prints the sheet on the default printer.</source>
        <translation>Imprime a folha na impressora padrão.</translation>
    </message>
    <message>
        <source>%1: %2 calories; carbs %3, proteins %4, fats %5 percent</source>
        <translation>%1: %2 calorias; carboidratos %3, proteínas %4, gorduras %5 por cento</translation>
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
        <translation>%1, Calorias</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>Next figures</source>
        <translation>Números seguintes</translation>
    </message>
    <message>
        <source>Previous figures</source>
        <translation>Números anteriores</translation>
    </message>
    <message>
        <source>Works out the day&apos;s totals and calories from the User grid (F9).</source>
        <translation>Calcula os totais e as calorias do dia a partir de “Seu plano” (F9).</translation>
    </message>
    <message>
        <source>Brings back the plan of the chosen level (Ctrl+R).</source>
        <translation>Volta ao plano do nível escolhido (Ctrl+R).</translation>
    </message>
    <message>
        <source>%1 holds no number of servings; its day total was not changed. %2</source>
        <translation>%1 não contém um número de porções; seu total do dia não mudou. %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Ctrl+P prints to another printer or a PDF file; Ctrl+E saves the sheet as PDF.</source>
        <translation>Ctrl+P imprime em outra impressora ou em um arquivo PDF; Ctrl+E salva a folha como PDF.</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Abrir plano…</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Salvar plano</translation>
    </message>
    <message>
        <source>Save plan as…</source>
        <translation>Salvar plano como…</translation>
    </message>
    <message>
        <source>Per meal…</source>
        <translation>Por refeição…</translation>
    </message>
    <message>
        <source>Opens and saves plans, shows the figures per meal, saves and prints the sheet (F10).</source>
        <translation>Abre e salva planos, mostra os números por refeição, salva e imprime a folha (F10).</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must make a Calorie selection first</source>
        <translation>Primeiro escolha um nível de calorias</translation>
    </message>
    <message>
        <source>Are you sure you want to EXIT the program</source>
        <translation>Tem certeza de que deseja SAIR do programa?</translation>
    </message>
    <message>
        <source>The boxes are EMPTY !!!</source>
        <translation>Os campos estão VAZIOS !!!</translation>
    </message>
    <message>
        <source>Are you sure you are ready to print this?</source>
        <translation>Tem certeza de que deseja imprimir isto?</translation>
    </message>
    <message>
        <source>Print?</source>
        <translation>Imprimir?</translation>
    </message>
    <message>
        <source>The plan was not saved: the %1 box of %2 holds no number of servings.</source>
        <translation>O plano não foi salvo: o campo %1 de %2 não contém um número de porções.</translation>
    </message>
    <message>
        <source>The summary was not made: the %1 box of %2 holds no number of servings.</source>
        <translation>O resumo não foi feito: o campo %1 de %2 não contém um número de porções.</translation>
    </message>
</context>
<context>
    <name>PerMealView</name>
    <message>
        <source>portions of 10 g</source>
        <translation>porções de 10 g</translation>
    </message>
    <message>
        <source>units of 12 g</source>
        <translation>unidades de 12 g</translation>
    </message>
    <message>
        <source>exchanges of 15 g</source>
        <translation>substituições de 15 g</translation>
    </message>
    <message>
        <source>Per meal</source>
        <translation>Por refeição</translation>
    </message>
    <message>
        <source>Count carbohydrate in:</source>
        <translation>Contar os carboidratos em:</translation>
    </message>
    <message>
        <source>Figures per meal</source>
        <translation>Números por refeição</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Summary…</source>
        <translation>Resumo…</translation>
    </message>
    <message>
        <source>Saves a summary for your dietitian or doctor, as PDF or CSV.</source>
        <translation>Salva um resumo para o seu nutricionista ou médico, em PDF ou CSV.</translation>
    </message>
    <message>
        <source>Type each meal&apos;s target in the Target column; leave it empty for none. The figures follow a level chosen, Calc and UnDo.</source>
        <translation>Digite a meta de cada refeição na coluna Meta; deixe-a vazia se não houver. Os números acompanham o nível escolhido, Calcular e Desfazer.</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Carboidratos (g)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Proteínas (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Gorduras (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (%1)</source>
        <translation>Carboidratos (%1)</translation>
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
        <translation>(acima)</translation>
    </message>
    <message>
        <source>(below)</source>
        <translation>(abaixo)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no target: type a number of units in steps of one half, such as 3 or 4.5, or leave it empty.</source>
        <translation>“%1” não é uma meta: digite um número de unidades em passos de meia unidade, como 3 ou 4,5, ou deixe-a vazia.</translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Plan opened: %1, %2 kcal</source>
        <translation>Plano aberto: %1, %2 kcal</translation>
    </message>
    <message>
        <source>The plan could not be saved as %1: %2</source>
        <translation>Não foi possível salvar o plano como %1: %2</translation>
    </message>
    <message>
        <source>The plan was saved as %1.</source>
        <translation>O plano foi salvo como %1.</translation>
    </message>
    <message>
        <source>The plan %1 has changes that are not saved. Save them before you leave it?</source>
        <translation>O plano %1 tem alterações não salvas. Salvá-las antes de deixá-lo?</translation>
    </message>
    <message>
        <source>meal-plan-%1kcal.corvanta</source>
        <translation>plano-alimentar-%1kcal.corvanta</translation>
    </message>
    <message>
        <source>Open a meal plan</source>
        <translation>Abrir um plano alimentar</translation>
    </message>
    <message>
        <source>Save the meal plan as</source>
        <translation>Salvar o plano alimentar como</translation>
    </message>
    <message>
        <source>Meal plans (*.%1)</source>
        <translation>Planos alimentares (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>its &quot;servings&quot; have no meal &quot;%1&quot;.</source>
        <translation>seu “servings” não tem a refeição “%1”.</translation>
    </message>
    <message>
        <source>the meal &quot;%1&quot; has no count of &quot;%2&quot;.</source>
        <translation>a refeição “%1” não tem quantidade de “%2”.</translation>
    </message>
    <message>
        <source>the count of &quot;%1&quot; at &quot;%2&quot; is %3, not a whole number from -32768 to 32767.</source>
        <translation>a quantidade de “%1” em “%2” é %3, não um número inteiro entre -32768 e 32767.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>o arquivo está vazio.</translation>
    </message>
    <message>
        <source>its text ends too soon: the file may have been cut short.</source>
        <translation>seu texto termina antes do tempo: o arquivo pode ter sido cortado.</translation>
    </message>
    <message>
        <source>it is not a plan: its text is not JSON (the first fault is at byte %1).</source>
        <translation>não é um plano: seu texto não é JSON (a primeira falha está no byte %1).</translation>
    </message>
    <message>
        <source>it is not a plan: its JSON holds no object.</source>
        <translation>não é um plano: seu JSON não contém um objeto.</translation>
    </message>
    <message>
        <source>it is not a Corvanta meal plan: it says no &quot;format&quot;.</source>
        <translation>não é um plano alimentar do Corvanta: não indica “format”.</translation>
    </message>
    <message>
        <source>it is not a Corvanta meal plan: its &quot;format&quot; is %1.</source>
        <translation>não é um plano alimentar do Corvanta: seu “format” é %1.</translation>
    </message>
    <message>
        <source>its &quot;version&quot; is %1, not a whole number from 1 up.</source>
        <translation>sua “version” é %1, não um número inteiro a partir de 1.</translation>
    </message>
    <message>
        <source>it is written in version %1 of the plan format, and this Corvanta reads version %2 and older. A newer Corvanta opens it.</source>
        <translation>está escrito na versão %1 do formato de plano, e este Corvanta lê a versão %2 e anteriores. Um Corvanta mais recente o abre.</translation>
    </message>
    <message>
        <source>its &quot;level&quot; is %1, not one of the daily targets %2 (kcal).</source>
        <translation>seu “level” é %1, não uma das metas diárias %2 (kcal).</translation>
    </message>
    <message>
        <source>it holds no &quot;servings&quot; object.</source>
        <translation>não contém o objeto “servings”.</translation>
    </message>
    <message>
        <source>its &quot;name&quot; is %1, not a text.</source>
        <translation>seu “name” é %1, não um texto.</translation>
    </message>
    <message>
        <source>its &quot;saved&quot; is %1, not a date and time as ISO 8601 writes them.</source>
        <translation>seu “saved” é %1, não uma data e hora como a ISO 8601 as escreve.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>esse arquivo não existe.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>não é um arquivo comum.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, far more than any plan.</source>
        <translation>tem mais de 1 MiB, muito mais que qualquer plano.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>não pode ser lido (%1).</translation>
    </message>
    <message>
        <source>The plan %1 could not be opened: %2</source>
        <translation>Não foi possível abrir o plano %1: %2</translation>
    </message>
    <message>
        <source>its &quot;carbohydrate-unit-grams&quot; is %1, not 15, 12 or 10.</source>
        <translation>seu “carbohydrate-unit-grams” é %1, não 15, 12 nem 10.</translation>
    </message>
    <message>
        <source>its &quot;carbohydrate-targets&quot; are %1, not an object.</source>
        <translation>seus “carbohydrate-targets” são %1, não um objeto.</translation>
    </message>
    <message>
        <source>the carbohydrate target of &quot;%1&quot; is %2, not a number of units from 0 to %3 in steps of one half.</source>
        <translation>a meta de carboidratos de “%1” é %2, não um número de unidades de 0 a %3 em passos de meia unidade.</translation>
    </message>
</context>
<context>
    <name>PrintSystem</name>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>The print system&apos;s library lacks %1. Reinstall the print system (CUPS).</source>
        <translation>Falta %1 na biblioteca do sistema de impressão. Reinstale o sistema de impressão (CUPS).</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer there. Choose another printer, then print again.</source>
        <translation>A impressora “%1” não existe mais. Escolha outra impressora e imprima de novo.</translation>
    </message>
    <message>
        <source>the printer is paused</source>
        <translation>a impressora está em pausa</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs, so the sheet was not printed. Let it accept jobs again in the system&apos;s printer settings, then print again.</source>
        <translation>A impressora “%1” não está aceitando trabalhos, por isso a folha não foi impressa. Faça-a aceitar trabalhos de novo nas configurações de impressoras do sistema e imprima de novo.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the sheet (%2). Check the printer in the system&apos;s printer settings.</source>
        <translation>A impressora “%1” não recebeu a folha (%2). Verifique a impressora nas configurações de impressoras do sistema.</translation>
    </message>
    <message>
        <source>the printer has not taken the sheet yet</source>
        <translation>a impressora ainda não recebeu a folha</translation>
    </message>
    <message>
        <source>The print service has stopped or is not running. Start the print service (CUPS), then print again; or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>O serviço de impressão parou ou não está em execução. Inicie o serviço de impressão (CUPS) e imprima de novo; ou salve a folha como PDF (Ctrl+E na janela do planejador).</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s printer settings, or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>Nenhuma impressora está instalada. Adicione uma impressora nas configurações de impressoras do sistema, ou salve a folha como PDF (Ctrl+E na janela do planejador).</translation>
    </message>
    <message>
        <source>No printer is installed: the print system (CUPS) is missing. Install it and add a printer, or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>Nenhuma impressora está instalada: falta o sistema de impressão (CUPS). Instale-o e adicione uma impressora, ou salve a folha como PDF (Ctrl+E na janela do planejador).</translation>
    </message>
    <message>
        <source>No default printer is set, so the sheet was sent to no printer. Choose a default printer in the system&apos;s printer settings, print to another printer (Ctrl+P), or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>Não há impressora padrão, por isso a folha não foi enviada a nenhuma impressora. Escolha uma impressora padrão nas configurações de impressoras do sistema, imprima em outra impressora (Ctrl+P) ou salve a folha como PDF (Ctrl+E na janela do planejador).</translation>
    </message>
    <message>
        <source>The print service does not answer (it may be stopped or stuck). Start the print service (CUPS) again, then print again; or save the sheet as PDF instead (Ctrl+E in the planner window).</source>
        <translation>O serviço de impressão não responde (pode estar parado ou travado). Inicie de novo o serviço de impressão (CUPS) e imprima de novo; ou salve a folha como PDF (Ctrl+E na janela do planejador).</translation>
    </message>
</context>
<context>
    <name>PrinterChooser</name>
    <message>
        <source>Print to</source>
        <translation>Imprimir em</translation>
    </message>
    <message>
        <source>Send the meal-plan sheet to:</source>
        <translation>Enviar a folha do plano alimentar para:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, the default printer</source>
        <translation>%1, a impressora padrão</translation>
    </message>
    <message>
        <source>A PDF file…</source>
        <translation>Um arquivo PDF…</translation>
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
        <translation>O Corvanta precisa de uma sessão gráfica (um ambiente gráfico X11 ou Wayland): inicie-o pela sua área de trabalho, ou em uma tela virtual com xvfb-run Corvanta.</translation>
    </message>
    <message>
        <source>Corvanta: a PDF sheet is not for a terminal to show. Send it to a file (--pdf sheet.pdf, or --pdf - &gt; sheet.pdf) or to a program.</source>
        <translation>Corvanta: uma folha em PDF não é para ser mostrada em um terminal. Envie-a para um arquivo (--pdf folha.pdf, ou --pdf - &gt; folha.pdf) ou para um programa.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda das opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções próprias do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra as informações da versão.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Bread</source>
        <translation>Cereais e tubérculos</translation>
    </message>
    <message>
        <source>L Meat</source>
        <translation>Carne magra</translation>
    </message>
    <message>
        <source>M Meat</source>
        <translation>Carne semigorda</translation>
    </message>
    <message>
        <source>H Meat</source>
        <translation>Carne gorda</translation>
    </message>
    <message>
        <source>Vegies</source>
        <translation>Hortaliças</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Frutas</translation>
    </message>
    <message>
        <source>S Milk</source>
        <translation>Leite desnatado</translation>
    </message>
    <message>
        <source>L Milk</source>
        <translation>Leite semidesnatado</translation>
    </message>
    <message>
        <source>W Milk</source>
        <translation>Leite integral</translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Óleos e gorduras</translation>
    </message>
    <message>
        <source>        Date: _______________  Calories: </source>
        <translation>        Data: _______________  Calorias: </translation>
    </message>
    <message>
        <source>  Name: _______________________</source>
        <translation>  Nome: _______________________</translation>
    </message>
    <message>
        <source>    NOTES: __________________________________________________________________</source>
        <translation>    NOTAS: __________________________________________________________________</translation>
    </message>
    <message>
        <source>BREAKFAST</source>
        <translation>CAFÉ DA MANHÃ</translation>
    </message>
    <message>
        <source>LUNCH</source>
        <translation>ALMOÇO</translation>
    </message>
    <message>
        <source>DINNER</source>
        <translation>JANTAR</translation>
    </message>
    <message>
        <source>SNACK</source>
        <translation>LANCHE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written (%2).</source>
        <translation>Não foi possível gravar “%1” (%2).</translation>
    </message>
    <message>
        <source>The sheet could not be laid out.</source>
        <translation>Não foi possível compor a folha.</translation>
    </message>
    <message>
        <source>The sheet could not continue on a new page.</source>
        <translation>A folha não pôde continuar em uma nova página.</translation>
    </message>
    <message>
        <source>The sheet could not be written to standard output (%1).</source>
        <translation>Não foi possível gravar a folha na saída padrão (%1).</translation>
    </message>
    <message>
        <source>Corvanta meal plan</source>
        <translation>Plano alimentar do Corvanta</translation>
    </message>
</context>
<context>
    <name>SheetCommands</name>
    <message>
        <source>No printer is installed; the sheet can go to a PDF file.</source>
        <translation>Nenhuma impressora está instalada; a folha pode ir para um arquivo PDF.</translation>
    </message>
    <message>
        <source>Save the meal-plan sheet as PDF</source>
        <translation>Salvar a folha do plano alimentar como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The sheet is waiting in the queue of printer &quot;%1&quot;: %2

It prints once the printer can print again. To drop it, cancel the job in the system&apos;s printer settings.</source>
        <translation>A folha está esperando na fila da impressora “%1”: %2

Ela será impressa quando a impressora puder imprimir de novo. Para descartá-la, cancele o trabalho nas configurações de impressoras do sistema.</translation>
    </message>
    <message>
        <source>meal-plan.pdf</source>
        <translation>plano-alimentar.pdf</translation>
    </message>
    <message>
        <source>meal-plan-%1kcal.pdf</source>
        <translation>plano-alimentar-%1kcal.pdf</translation>
    </message>
    <message>
        <source>The sheet was saved as %1.</source>
        <translation>A folha foi salva como %1.</translation>
    </message>
    <message>
        <source>Save the summary for your dietitian</source>
        <translation>Salvar o resumo para o seu nutricionista</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tabelas CSV (*.csv)</translation>
    </message>
    <message>
        <source>meal-plan-summary-%1kcal.pdf</source>
        <translation>resumo-plano-alimentar-%1kcal.pdf</translation>
    </message>
    <message>
        <source>The summary was saved as %1.</source>
        <translation>O resumo foi salvo como %1.</translation>
    </message>
</context>
<context>
    <name>SpokenFoodGroup</name>
    <message>
        <source>Bread/Starch</source>
        <translation>Cereais e tubérculos</translation>
    </message>
    <message>
        <source>Meat, Lean</source>
        <translation>Carne magra</translation>
    </message>
    <message>
        <source>Meat, medium-fat</source>
        <translation>Carne semigorda</translation>
    </message>
    <message>
        <source>Meat, high-fat</source>
        <translation>Carne gorda</translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation>Hortaliças</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Frutas</translation>
    </message>
    <message>
        <source>Milk, Skim</source>
        <translation>Leite desnatado</translation>
    </message>
    <message>
        <source>Milk, low-fat</source>
        <translation>Leite semidesnatado</translation>
    </message>
    <message>
        <source>Milk, Whole</source>
        <translation>Leite integral</translation>
    </message>
    <message>
        <source>Fats</source>
        <translation>Óleos e gorduras</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Meal plan summary</source>
        <translation>Resumo do plano alimentar</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plano: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Daily calorie level: %1 kcal</source>
        <translation>Nível diário de calorias: %1 kcal</translation>
    </message>
    <message>
        <source>Carbohydrate counted in %1</source>
        <translation>Carboidratos contados em %1</translation>
    </message>
    <message>
        <source>The day as Calc works it out: %1 kcal; %2 % of them from carbohydrate, %3 % from protein, %4 % from fat</source>
        <translation>O dia segundo Calcular: %1 kcal; %2 % delas dos carboidratos, %3 % das proteínas, %4 % das gorduras</translation>
    </message>
    <message>
        <source>Servings per meal</source>
        <translation>Porções por refeição</translation>
    </message>
    <message>
        <source>Food group</source>
        <translation>Grupo de alimentos</translation>
    </message>
    <message>
        <source>Per meal</source>
        <translation>Por refeição</translation>
    </message>
    <message>
        <source>(above)</source>
        <translation>(acima)</translation>
    </message>
    <message>
        <source>(below)</source>
        <translation>(abaixo)</translation>
    </message>
    <message>
        <source>Meal</source>
        <translation>Refeição</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Carboidratos (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (units)</source>
        <translation>Carboidratos (unidades)</translation>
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
        <translation>Gorduras (g)</translation>
    </message>
    <message>
        <source>Built-in plan, %1 kcal</source>
        <translation>Plano embutido, %1 kcal</translation>
    </message>
    <message>
        <source>The summary could not be saved as %1: %2</source>
        <translation>Não foi possível salvar o resumo como %1: %2</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket), which is never replaced</source>
        <translation>não é um arquivo comum (é um dispositivo, um pipe ou um socket), e isso nunca é substituído</translation>
    </message>
    <message>
        <source>the disk took only part of it</source>
        <translation>o disco recebeu só uma parte</translation>
    </message>
</context>
</TS>
