<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>DataBackup</name>
    <message>
        <source>%1 seria maior do que qualquer registo deste programa</source>
        <translation>%1 would be larger than any register of this program</translation>
    </message>
    <message>
        <source>O ficheiro %1 não é uma cópia de segurança válida deste programa: %2.</source>
        <translation>The file %1 is not a valid backup of this program: %2.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser lido: %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>A cópia de segurança %1 não pôde ser escrita: %2</source>
        <translation>The backup %1 could not be written: %2</translation>
    </message>
    <message>
        <source>não começa como uma cópia de segurança</source>
        <translation>it does not start like a backup file</translation>
    </message>
    <message>
        <source>a descrição do conteúdo está danificada</source>
        <translation>the description of its contents is damaged</translation>
    </message>
    <message>
        <source>não contém os ficheiros de dados deste programa</source>
        <translation>it does not hold the data files of this program</translation>
    </message>
    <message>
        <source>o ficheiro está incompleto</source>
        <translation>the file is incomplete</translation>
    </message>
    <message>
        <source>o ficheiro tem dados a mais</source>
        <translation>the file holds more data than it should</translation>
    </message>
    <message>
        <source>o conteúdo de %1 não confere com a sua soma de verificação</source>
        <translation>the contents of %1 do not match their checksum</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser escrito: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>%1 não abre com as chaves deste programa</source>
        <translation>%1 does not open with the keys of this program</translation>
    </message>
    <message>
        <source>A pasta %1 não pôde ser criada.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser movido para %2.</source>
        <translation>The file %1 could not be moved to %2.</translation>
    </message>
    <message>
        <source>%1 não é um registo deste programa</source>
        <translation>%1 is not a register of this program</translation>
    </message>
    <message>
        <source>%1 tem código que este programa não escreve (%2)</source>
        <translation>%1 holds code that this program does not write (%2)</translation>
    </message>
</context>
<context>
    <name>FirstDrawDialog</name>
    <message>
        <source>Primeiro concurso</source>
        <translation>First draw</translation>
    </message>
    <message>
        <source>O registo ainda não tem concursos. Indique o número e a data do primeiro concurso a registar.</source>
        <translation>The register has no draws yet. Enter the number and the date of the first draw to register.</translation>
    </message>
    <message>
        <source>Número do concurso no ano:</source>
        <translation>Number of the draw in its year:</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Draw date:</translation>
    </message>
    <message>
        <source>Concurso:</source>
        <translation>Draw:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Please note</translation>
    </message>
    <message>
        <source>O sorteio realiza-se às terças-feiras e às sextas-feiras: escolha uma data num desses dias.</source>
        <translation>The draw takes place on Tuesdays and Fridays: choose a date on one of those days.</translation>
    </message>
</context>
<context>
    <name>LanguageDispatcher</name>
    <message>
        <source>%1?</source>
        <extracomment>The question mark and its spacing; %1 is the question&apos;s text.</extracomment>
        <translation>%1?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NumberOverview</name>
    <message>
        <source>Estatísticas dos números e estrelas</source>
        <translation>Number and Lucky Star statistics</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Lucky Stars</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Estrela</source>
        <translation>Lucky Star</translation>
    </message>
    <message>
        <source>Vezes</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>% sorteios</source>
        <translation>% of draws</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Desvio</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Desde a última</source>
        <translation>Since last</translation>
    </message>
    <message>
        <source>Intervalo médio</source>
        <translation>Average gap</translation>
    </message>
    <message>
        <source>Maior intervalo</source>
        <translation>Longest gap</translation>
    </message>
    <message>
        <source>Nos últimos %1</source>
        <translation>In the last %1</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Pares de números mais frequentes</source>
        <translation>Most frequent number pairs</translation>
    </message>
    <message>
        <source>Pares de números menos frequentes</source>
        <translation>Least frequent number pairs</translation>
    </message>
    <message>
        <source>Pares de estrelas mais frequentes</source>
        <translation>Most frequent Lucky Star pairs</translation>
    </message>
    <message>
        <source>Pares de estrelas menos frequentes</source>
        <translation>Least frequent Lucky Star pairs</translation>
    </message>
    <message>
        <source>Teste do qui-quadrado</source>
        <translation>Chi-square test</translation>
    </message>
    <message>
        <source>Qui-quadrado</source>
        <translation>Chi-square</translation>
    </message>
    <message>
        <source>Graus de liberdade</source>
        <translation>Degrees of freedom</translation>
    </message>
    <message>
        <source>Valor p</source>
        <translation>p-value</translation>
    </message>
    <message>
        <source>%1: compatível com um sorteio justo (nível de 1 %).</source>
        <translation>%1: consistent with a fair draw (1 % level).</translation>
    </message>
    <message>
        <source>%1: não compatível com um sorteio justo (nível de 1 %).</source>
        <translation>%1: not consistent with a fair draw (1 % level).</translation>
    </message>
    <message>
        <source>%1: sorteios insuficientes para o teste.</source>
        <translation>%1: not enough draws for the test.</translation>
    </message>
    <message>
        <source>Cada sorteio é independente dos anteriores: um número que não sai há muito tempo não fica por isso mais provável.</source>
        <translation>Each draw is independent of the ones before: a number that has not come out for a long time is no more likely for that.</translation>
    </message>
    <message>
        <source>%1 sorteios, de %2 a %3</source>
        <translation>%1 draws, from %2 to %3</translation>
    </message>
    <message>
        <source>Não há sorteios fechados e válidos no intervalo escolhido.</source>
        <translation>There are no closed, sound draws in the chosen range.</translation>
    </message>
    <message>
        <source>Sorteios danificados deixados de fora: %1</source>
        <translation>Damaged draws left out: %1</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>últimos 10</source>
        <translation>last 10</translation>
    </message>
    <message>
        <source>últimos 25</source>
        <translation>last 25</translation>
    </message>
    <message>
        <source>últimos 50</source>
        <translation>last 50</translation>
    </message>
    <message>
        <source>últimos 100</source>
        <translation>last 100</translation>
    </message>
    <message>
        <source>todos</source>
        <translation>all</translation>
    </message>
    <message>
        <source>copiar tabela</source>
        <translation>copy table</translation>
    </message>
    <message>
        <source>imprimir</source>
        <translation>print</translation>
    </message>
    <message>
        <source>De:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Até:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Sorteios recentes:</source>
        <translation>Recent draws:</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>Mapa dos pares</source>
        <translation>Pair map</translation>
    </message>
    <message>
        <source>Vezes que saiu cada número</source>
        <translation>Times each number came out</translation>
    </message>
    <message>
        <source>Vezes que saiu cada estrela</source>
        <translation>Times each Lucky Star came out</translation>
    </message>
    <message>
        <source>Mapa dos pares de números: quanto mais escura a casa, mais vezes os dois números saíram juntos.</source>
        <translation>Map of the number pairs: the darker the square, the more often the two numbers came out together.</translation>
    </message>
    <message>
        <source>O teste compara as vezes que cada número e cada estrela saiu com as vezes esperadas num sorteio justo. Um valor p abaixo de 1 % diria que as diferenças são grandes demais para serem só acaso.</source>
        <translation>The test compares how often each number and each Lucky Star came out with how often a fair draw would bring them out. A p-value below 1 % would say the differences are too large to be chance alone.</translation>
    </message>
</context>
<context>
    <name>PendingWindow</name>
    <message>
        <source>Esta janela ainda não faz parte desta versão do programa.</source>
        <translation>This window is not part of this version of the program yet.</translation>
    </message>
</context>
<context>
    <name>PickButton</name>
    <message>
        <source>Número %1</source>
        <translation>Number %1</translation>
    </message>
    <message>
        <source>Estrela %1</source>
        <translation>Lucky Star %1</translation>
    </message>
</context>
<context>
    <name>RegisterCheck</name>
    <message>
        <source>sem chave (n.º %1)</source>
        <translation>no draw number (no. %1)</translation>
    </message>
    <message>
        <source>a chave do concurso não é válida</source>
        <translation>the draw number is not valid</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não existe</source>
        <translation>the date &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>a data %1 não é terça-feira nem sexta-feira</source>
        <translation>the date %1 is neither a Tuesday nor a Friday</translation>
    </message>
    <message>
        <source>não se sabe se o concurso está fechado</source>
        <translation>it is not known whether the draw is closed</translation>
    </message>
    <message>
        <source>os números sorteados não são cinco números diferentes de 1 a 50</source>
        <translation>the numbers drawn are not five different numbers from 1 to 50</translation>
    </message>
    <message>
        <source>as estrelas sorteadas não são duas estrelas diferentes de 1 a 12</source>
        <translation>the Lucky Stars drawn are not two different Lucky Stars from 1 to 12</translation>
    </message>
    <message>
        <source>o concurso está registado %1 vezes</source>
        <translation>the draw is registered %1 times</translation>
    </message>
    <message>
        <source>o valor da linha %1 dos resultados não é uma quantia válida</source>
        <translation>the value of results row %1 is not a valid amount</translation>
    </message>
    <message>
        <source>o número de vencedores da linha %1 dos resultados não é um número inteiro positivo</source>
        <translation>the number of winners in results row %1 is not a whole number (0 or more)</translation>
    </message>
    <message>
        <source>tem %1 linhas de resultados em vez de 13</source>
        <translation>it has %1 results rows instead of 13</translation>
    </message>
    <message>
        <source>os números não são números diferentes de 1 a 50</source>
        <translation>the numbers are not different numbers from 1 to 50</translation>
    </message>
    <message>
        <source>as estrelas não são estrelas diferentes de 1 a 12</source>
        <translation>the Lucky Stars are not different Lucky Stars from 1 to 12</translation>
    </message>
    <message>
        <source>o nome da aposta não é válido</source>
        <translation>the bet name is not valid</translation>
    </message>
    <message>
        <source>o código de aposta múltipla não é um número</source>
        <translation>the multiple-bet code is not a number</translation>
    </message>
    <message>
        <source>%1 números e %2 estrelas não formam uma aposta</source>
        <translation>%1 numbers and %2 Lucky Stars do not make a bet</translation>
    </message>
    <message>
        <source>o código de aposta múltipla %1 não corresponde a %2 números e %3 estrelas</source>
        <translation>the multiple-bet code %1 does not match %2 numbers and %3 Lucky Stars</translation>
    </message>
    <message>
        <source>o custo não é uma quantia válida</source>
        <translation>the cost is not a valid amount</translation>
    </message>
    <message>
        <source>Concurso %1</source>
        <translation>Draw %1</translation>
    </message>
    <message>
        <source>… e mais %1.</source>
        <translation>… and %1 more.</translation>
    </message>
    <message>
        <source>Alguns dados guardados não cumprem as regras do jogo. Estes concursos e boletins são mostrados, mas não são avaliados nem contam nos prémios e gastos até serem corrigidos:</source>
        <translation>Some stored data does not follow the rules of the game. These draws and slips are shown, but they are not evaluated and do not count in prizes and expenses until they are corrected:</translation>
    </message>
    <message>
        <source>a linha %1 dos resultados tem valor ou vencedores, e só há prémio para 2 números desde %2</source>
        <translation>result row %1 has a value or winners, and 2 numbers alone have paid only since %2</translation>
    </message>
    <message>
        <source>a estrela %1 não existia a %2: as estrelas eram então de 1 a %3</source>
        <translation>Lucky Star %1 did not exist on %2: the Lucky Stars then went from 1 to %3</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>O ficheiro não é um relatório ou está danificado.</source>
        <translation>The file is not a report or is damaged.</translation>
    </message>
    <message>
        <source>O ficheiro não é um relatório.</source>
        <translation>The file is not a report.</translation>
    </message>
    <message>
        <source>O relatório foi guardado por uma versão mais recente do programa.</source>
        <translation>The report was saved by a newer version of the program.</translation>
    </message>
    <message>
        <source>O relatório foi guardado por uma versão anterior do programa e já não pode ser aberto. Prepare-o de novo a partir dos dados.</source>
        <translation>The report was saved by an earlier version of the program and can no longer be opened. Prepare it again from the data.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>O documento PDF não pôde ser escrito.</source>
        <translation>The PDF document could not be written.</translation>
    </message>
    <message>
        <source>O relatório tem colunas demais para uma folha de cálculo.</source>
        <translation>The report has too many columns for a spreadsheet.</translation>
    </message>
</context>
<context>
    <name>ResultsDownload</name>
    <message>
        <source>O endereço dos resultados &quot;%1&quot; não é um endereço válido.</source>
        <translation>The results address &quot;%1&quot; is not a valid address.</translation>
    </message>
    <message>
        <source>O endereço dos resultados &quot;%1&quot; não é seguro: só são aceites endereços https.</source>
        <translation>The results address &quot;%1&quot; is not secure: only https addresses are accepted.</translation>
    </message>
    <message>
        <source>o ficheiro recebido não é um arquivo ZIP</source>
        <translation>the file received is not a ZIP archive</translation>
    </message>
    <message>
        <source>o arquivo ZIP está danificado</source>
        <translation>the ZIP archive is damaged</translation>
    </message>
    <message>
        <source>o arquivo tem %1 ficheiros em vez de um só ficheiro de resultados</source>
        <translation>the archive holds %1 files instead of a single results file</translation>
    </message>
    <message>
        <source>o arquivo tem um ficheiro de nome inesperado (&quot;%1&quot;)</source>
        <translation>the archive holds a file with an unexpected name (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo diz ter %2 MB, mais do que um ficheiro de resultados pode ter</source>
        <translation>the file %1 in the archive claims to be %2 MB, more than a results file can be</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo não pôde ser aberto</source>
        <translation>the file %1 in the archive could not be opened</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo é maior do que diz ser</source>
        <translation>the file %1 in the archive is larger than it claims to be</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo está danificado</source>
        <translation>the file %1 in the archive is damaged</translation>
    </message>
    <message>
        <source>o arquivo tem mais de %1 MB</source>
        <translation>the archive is larger than %1 MB</translation>
    </message>
    <message>
        <source>o servidor não respondeu em %1 segundos</source>
        <translation>the server did not answer within %1 seconds</translation>
    </message>
    <message>
        <source>o servidor respondeu com o erro %1 (%2)</source>
        <translation>the server answered with the error %1 (%2)</translation>
    </message>
    <message>
        <source>a ligação caiu antes de o arquivo chegar inteiro</source>
        <translation>the connection dropped before the whole archive arrived</translation>
    </message>
    <message>
        <source>o servidor não pôde ser contactado (%1)</source>
        <translation>the server could not be reached (%1)</translation>
    </message>
    <message>
        <source>Os resultados oficiais foram transferidos.</source>
        <translation>The official results were downloaded.</translation>
    </message>
    <message>
        <source>A transferência dos resultados foi cancelada; nada foi alterado.</source>
        <translation>The download of the results was cancelled; nothing was changed.</translation>
    </message>
    <message>
        <source>O arquivo de resultados não pôde ser aberto: %1. Nada foi alterado.</source>
        <translation>The results archive could not be opened: %1. Nothing was changed.</translation>
    </message>
    <message>
        <source>Os resultados não puderam ser transferidos: %1. Nada foi alterado.</source>
        <translation>The results could not be downloaded: %1. Nothing was changed.</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser lidos: %1 Nada foi alterado.</source>
        <translation>The downloaded results could not be read: %1 Nothing was changed.</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser registados: %1<byte value="xd"/>Nada foi alterado.</source>
        <translation>The downloaded results could not be registered: %1<byte value="xd"/>Nothing was changed.</translation>
    </message>
    <message>
        <source>Não há resultados novos: o registo já tem todos os concursos do ficheiro oficial.</source>
        <translation>There are no new results: the register already holds every draw of the official file.</translation>
    </message>
    <message>
        <source>Resultados actualizados: %1 concursos novos registados e %2 concursos fechados.</source>
        <translation>Results updated: %1 new draws registered and %2 draws closed.</translation>
    </message>
    <message>
        <source>%1 concursos fechados têm no ficheiro oficial valores diferentes dos registados e ficaram como estavam; &quot;Importar resultados oficiais&quot; mostra-os.</source>
        <translation>%1 closed draws have values in the official file that differ from the registered ones and were left as they were; &quot;Import official results&quot; shows them.</translation>
    </message>
    <message>
        <source>Os prémios das apostas de %1 concursos não foram calculados.</source>
        <translation>The prizes of the bets of %1 draws were not worked out.</translation>
    </message>
    <message>
        <source>%1 linhas do ficheiro oficial não puderam ser lidas.</source>
        <translation>%1 lines of the official file could not be read.</translation>
    </message>
    <message>
        <source>o ficheiro recebido está vazio</source>
        <translation>the file received is empty</translation>
    </message>
    <message>
        <source>o arquivo ZIP recebido está vazio, sem nenhum ficheiro</source>
        <translation>the ZIP archive received is empty, without any file</translation>
    </message>
    <message>
        <source>o arquivo ZIP recebido está cortado: falta-lhe o fim</source>
        <translation>the ZIP archive received is cut short: its end is missing</translation>
    </message>
    <message>
        <source>não há nenhum endereço de resultados</source>
        <translation>there is no results address</translation>
    </message>
    <message>
        <source>o servidor enviou a transferência para um endereço que não é seguro (%1)</source>
        <translation>the server sent the download on to an address that is not safe (%1)</translation>
    </message>
    <message>
        <source>a transferência não terminou em %1 segundos</source>
        <translation>the download did not end within %1 seconds</translation>
    </message>
    <message>
        <source>arquivo %1: %2</source>
        <translation>archive %1: %2</translation>
    </message>
    <message>
        <source>Os resultados não foram transferidos: %1. Nada foi alterado.</source>
        <translation>The results were not downloaded: %1. Nothing was changed.</translation>
    </message>
    <message>
        <source>Os resultados transferidos do arquivo %1 não puderam ser lidos: %2</source>
        <translation>The results downloaded in archive %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser lidos: %1</source>
        <translation>The results downloaded could not be read: %1</translation>
    </message>
    <message>
        <source>Nada foi alterado.</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message>
        <source>O arquivo %1 não tem nenhum concurso.</source>
        <translation>Archive %1 holds no draw.</translation>
    </message>
    <message>
        <source>Nenhuma das %1 linhas do arquivo %2 pôde ser lida:</source>
        <translation>None of the %1 lines of archive %2 could be read:</translation>
    </message>
</context>
<context>
    <name>ResultsImport</name>
    <message>
        <source>falta a estrela %1</source>
        <translation>Lucky Star %1 is missing</translation>
    </message>
    <message>
        <source>falta o número %1</source>
        <translation>number %1 is missing</translation>
    </message>
    <message>
        <source>a estrela %1 (&quot;%2&quot;) não está entre 1 e %3</source>
        <translation>Lucky Star %1 (&quot;%2&quot;) is not between 1 and %3</translation>
    </message>
    <message>
        <source>o número %1 (&quot;%2&quot;) não está entre 1 e %3</source>
        <translation>number %1 (&quot;%2&quot;) is not between 1 and %3</translation>
    </message>
    <message>
        <source>estrelas repetidas</source>
        <translation>repeated Lucky Stars</translation>
    </message>
    <message>
        <source>números repetidos</source>
        <translation>repeated numbers</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não se lê (dia/mês/ano)</source>
        <translation>the date &quot;%1&quot; cannot be read (day/month/year)</translation>
    </message>
    <message>
        <source>o dia %1 não é terça-feira nem sexta-feira</source>
        <translation>%1 is neither a Tuesday nor a Friday</translation>
    </message>
    <message>
        <source>o número do concurso &quot;%1&quot; não condiz com a data %2 (seria o concurso %3)</source>
        <translation>the draw number &quot;%1&quot; does not match the date %2 (it would be draw %3)</translation>
    </message>
    <message>
        <source>a chave tem mais de 5 números ou 2 estrelas</source>
        <translation>the winning combination has more than 5 numbers or 2 Lucky Stars</translation>
    </message>
    <message>
        <source>o número de vencedores do %1 (&quot;%2&quot;) não é um número inteiro</source>
        <translation>the number of winners of the %1 (&quot;%2&quot;) is not a whole number</translation>
    </message>
    <message>
        <source>o valor do %1 (&quot;%2&quot;) não é uma quantia em euros</source>
        <translation>the value of the %1 (&quot;%2&quot;) is not an amount in euros</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser aberto: %2</source>
        <translation>The file %1 could not be opened: %2</translation>
    </message>
    <message>
        <source>O ficheiro está vazio.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>O ficheiro não é um ficheiro de resultados oficiais: faltam as colunas %1.</source>
        <translation>The file is not an official results file: the columns %1 are missing.</translation>
    </message>
    <message>
        <source>o concurso %1 já vem na linha %2</source>
        <translation>the draw %1 is already on line %2</translation>
    </message>
    <message>
        <source>A importação foi cancelada; nada foi alterado.</source>
        <translation>The import was cancelled; nothing was changed.</translation>
    </message>
    <message>
        <source>Concursos novos: %1<byte value="xd"/>Concursos actualizados: %2<byte value="xd"/>Concursos sem alterações: %3<byte value="xd"/>Linhas recusadas: %4</source>
        <translation>New draws: %1<byte value="xd"/>Updated draws: %2<byte value="xd"/>Unchanged draws: %3<byte value="xd"/>Refused lines: %4</translation>
    </message>
    <message>
        <source>Os prémios das apostas de %1 concursos não foram calculados.</source>
        <translation>The prizes of the bets of %1 draws were not worked out.</translation>
    </message>
    <message>
        <source>Linha %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>… e mais %1 linhas recusadas.</source>
        <translation>… and %1 more refused lines.</translation>
    </message>
    <message>
        <source>Guarde ou cancele primeiro a alteração em curso no registo de chaves.</source>
        <translation>First save or cancel the change in progress in the draws register.</translation>
    </message>
    <message>
        <source>o concurso %1 está registado com a data %2</source>
        <translation>the draw %1 is registered with the date %2</translation>
    </message>
    <message>
        <source>o dia %1 está registado como concurso %2</source>
        <translation>%1 is registered as draw %2</translation>
    </message>
    <message>
        <source>a linha tem %1 campos e o cabeçalho tem %2</source>
        <translation>the line has %1 fields and the header has %2</translation>
    </message>
    <message>
        <source>a data %1 não é de um concurso já sorteado (o primeiro foi a %2)</source>
        <translation>the date %1 is not that of a draw already held (the first was on %2)</translation>
    </message>
    <message>
        <source>O ficheiro %1 não existe.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 não é um ficheiro comum e não pode ser importado.</source>
        <translation>%1 is not a regular file and cannot be imported.</translation>
    </message>
    <message>
        <source>O ficheiro %1 tem %2 MB e um ficheiro de resultados tem no máximo %3 MB.</source>
        <translation>The file %1 is %2 MB, and a results file is at most %3 MB.</translation>
    </message>
    <message>
        <source>O ficheiro %1 tem mais de %2 MB e não pode ser importado.</source>
        <translation>The file %1 is larger than %2 MB and cannot be imported.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser lido: %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Concursos fechados mantidos como estavam, com valores diferentes no ficheiro: %1</source>
        <translation>Closed draws left as they were, with different values in the file: %1</translation>
    </message>
    <message>
        <source>chave %1 → %2</source>
        <translation>winning numbers %1 → %2</translation>
    </message>
    <message>
        <source>ilegível</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>%1: falta no registo</source>
        <translation>%1: missing from the register</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1, vencedores: %2 → %3</source>
        <translation>%1, winners: %2 → %3</translation>
    </message>
    <message>
        <source>%1 linhas de resultados a mais</source>
        <translation>%1 result rows too many</translation>
    </message>
    <message>
        <source>… e mais %1 concursos.</source>
        <translation>… and %1 more draws.</translation>
    </message>
    <message>
        <source>O ficheiro não é um ficheiro de resultados oficiais: o cabeçalho não é texto UTF-8 nem Latin-1.</source>
        <translation>The file is not an official results file: its header is neither UTF-8 nor Latin-1 text.</translation>
    </message>
    <message>
        <source>a estrela %1 não existia a %2: as estrelas eram então de 1 a %3</source>
        <translation>Lucky Star %1 did not exist on %2: the Lucky Stars then went from 1 to %3</translation>
    </message>
    <message>
        <source>o ficheiro não tem as colunas do %1.º prémio, que os concursos desde %2 têm</source>
        <translation>the file lacks the columns of Prize %1, which draws since %2 have</translation>
    </message>
    <message>
        <source>o %1 (&quot;%2&quot; vencedores, valor &quot;%3&quot;) não existia a %4: só há prémio para 2 números desde %5</source>
        <translation>%1 (&quot;%2&quot; winners, value &quot;%3&quot;) did not exist on %4: 2 numbers alone have paid only since %5</translation>
    </message>
    <message>
        <source>%1, linha %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>Concurso %1 (%2): %3 ganhos</source>
        <translation>Draw %1 (%2): %3 won</translation>
    </message>
    <message>
        <source>Concurso %1 (%2): nada ganho</source>
        <translation>Draw %1 (%2): nothing won</translation>
    </message>
    <message>
        <source>Prémios das suas apostas:</source>
        <translation>Prizes of your bets:</translation>
    </message>
</context>
<context>
    <name>SorteiraApplication</name>
    <message>
        <source>Não foi possível concluir a operação pedida.</source>
        <translation>The requested operation could not be completed.</translation>
    </message>
    <message>
        <source>Não foi possível concluir &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; could not be completed.</translation>
    </message>
    <message>
        <source>O que já estava guardado não foi alterado. Pode tentar de novo; se o erro se repetir, verifique o espaço livre no disco, feche o programa e abra-o outra vez. Os pormenores técnicos estão em &quot;Mais detalhes&quot;.</source>
        <translation>Nothing already stored was changed. You can try again; if the error comes back, check the free disk space, close the program and open it again. The technical details are under &quot;More details&quot;.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Não foi possível criar o ficheiro de bloqueio na pasta &quot;%1&quot;: %2.
O programa vai fechar.</source>
        <translation>The lock file could not be created in the folder &quot;%1&quot;: %2.
The program will close.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser guardado: %2</source>
        <translation>The file %1 could not be stored: %2</translation>
    </message>
    <message>
        <source>Os seus dados ficam na pasta de trabalho &quot;%1&quot; e serão usados no próximo arranque.</source>
        <translation>Your data stays in the work folder &quot;%1&quot; and will be used at the next start.</translation>
    </message>
    <message>
        <source>Dados danificados</source>
        <translation>Damaged data</translation>
    </message>
    <message>
        <source>A cópia de segurança foi reposta.<byte value="xd"/>Os dados que havia antes ficaram na pasta &quot;%1&quot;.</source>
        <translation>The backup was restored.<byte value="xd"/>The data there was before is kept in the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A última alteração dos ficheiros de dados foi interrompida antes de estar completa.<byte value="xd"/>Os dados ficam como estavam antes dela.</source>
        <translation>The last change to the data files was interrupted before it was complete.<byte value="xd"/>The data stays as it was before that change.</translation>
    </message>
    <message>
        <source>Da última vez os ficheiros de dados não puderam ser guardados.<byte value="xd"/>Os dados dessa sessão foram recuperados da pasta de trabalho e serão guardados quando o programa fechar.</source>
        <translation>Last time the data files could not be saved.<byte value="xd"/>The data of that session was recovered from the work folder and will be saved when the program closes.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Mais detalhes</source>
        <translation>More details</translation>
    </message>
</context>
<context>
    <name>TPrintAllBets</name>
    <message>
        <source>Boletim</source>
        <translation>Slip</translation>
    </message>
    <message>
        <source>Aposta</source>
        <translation>Bet</translation>
    </message>
    <message>
        <source>Valor(€)</source>
        <translation>Cost (€)</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Lucky Stars</translation>
    </message>
    <message>
        <source>Apostas do Euromilhões</source>
        <translation>EuroMillions bets</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>de</source>
        <translation>of</translation>
    </message>
</context>
<context>
    <name>TPrintAllKeys</name>
    <message>
        <source>Sorteio n.</source>
        <translation>Draw no.</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Draw date:</translation>
    </message>
    <message>
        <source>Números da chave:</source>
        <translation>Winning numbers:</translation>
    </message>
    <message>
        <source>Estrelas da chave:</source>
        <translation>Lucky Stars:</translation>
    </message>
    <message>
        <source>País vencedor:</source>
        <translation>Winning country:</translation>
    </message>
    <message>
        <source>Prémio</source>
        <translation>Tier</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>N. de Vencedores</source>
        <translation>Winners</translation>
    </message>
    <message>
        <source>Valor (€)</source>
        <translation>Prize (€)</translation>
    </message>
    <message>
        <source>Chaves do Euromilhões</source>
        <translation>EuroMillions draws</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>de</source>
        <translation>of</translation>
    </message>
</context>
<context>
    <name>TPrintBet</name>
    <message>
        <source>Boletim</source>
        <translation>Slip</translation>
    </message>
    <message>
        <source>Aposta</source>
        <translation>Bet</translation>
    </message>
    <message>
        <source>Valor(€)</source>
        <translation>Cost (€)</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Lucky Stars</translation>
    </message>
    <message>
        <source>Apostas do Euromilhões</source>
        <translation>EuroMillions bets</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>de</source>
        <translation>of</translation>
    </message>
</context>
<context>
    <name>TPrintKeys</name>
    <message>
        <source>Sorteio n.</source>
        <translation>Draw no.</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Draw date:</translation>
    </message>
    <message>
        <source>Números da chave:</source>
        <translation>Winning numbers:</translation>
    </message>
    <message>
        <source>Estrelas da chave:</source>
        <translation>Lucky Stars:</translation>
    </message>
    <message>
        <source>País vencedor:</source>
        <translation>Winning country:</translation>
    </message>
    <message>
        <source>Prémio</source>
        <translation>Tier</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>N. de Vencedores</source>
        <translation>Winners</translation>
    </message>
    <message>
        <source>Valor (€)</source>
        <translation>Prize (€)</translation>
    </message>
    <message>
        <source>Chaves do Euromilhões</source>
        <translation>EuroMillions draws</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>de</source>
        <translation>of</translation>
    </message>
</context>
<context>
    <name>TPrintStatistics</name>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>de</source>
        <translation>of</translation>
    </message>
</context>
<context>
    <name>TViewRel</name>
    <message>
        <source>Relatórios guardados (*.qrp *.QRP)</source>
        <translation>Saved reports (*.qrp *.QRP)</translation>
    </message>
    <message>
        <source>Abrir um relatório guardado</source>
        <translation>Open a saved report</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>de</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Ficheiros QuickRep (*.qrp)|*.qrp</source>
        <translation>QuickRep Files (*.qrp)|*.qrp</translation>
    </message>
    <message>
        <source>Ficheiros Adobe PDF(*.pdf)|*.pdf</source>
        <translation>Adobe PDF Files (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Ficheiros Microsoft Excel(*.xls)|*.xls</source>
        <translation>Microsoft Excel Files (*.xls)|*.xls</translation>
    </message>
    <message>
        <source>Ficheiros HTML(*.html)|*.html</source>
        <translation>HTML Files (*.html)|*.html</translation>
    </message>
    <message>
        <source>Ficheiros TXT(*.txt)|*.txt</source>
        <translation>TXT Files (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Selecção da página: de 1 até</source>
        <translation>Page selection: 1 to</translation>
    </message>
    <message>
        <source>Digite o número da página:</source>
        <translation>Enter the page number:</translation>
    </message>
    <message>
        <source>Guardar como</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Sem resultados.</source>
        <translation>No results.</translation>
    </message>
    <message>
        <source>O ficheiro não existe.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Sem título</source>
        <translation>No title</translation>
    </message>
    <message>
        <source>Pré-visualizar o relatório</source>
        <translation>Preview the report</translation>
    </message>
    <message>
        <source>imprimir|imprime o relatório</source>
        <translation>print|prints the report</translation>
    </message>
    <message>
        <source>abrir(QRP)|abre um relatório no formato quick report (qrp)</source>
        <translation>open(QRP)|opens a report in quick report format (qrp)</translation>
    </message>
    <message>
        <source>guardar(QRP)|guardar no formato quick report (qrp)</source>
        <translation>save(QRP)|save in quick report format (qrp)</translation>
    </message>
    <message>
        <source>guardar(PDF)|guardar no formato acrobat reader (pdf)</source>
        <translation>save(PDF)|save in acrobat reader format (pdf)</translation>
    </message>
    <message>
        <source>guardar(XLS)|guardar no formato Microsoft Excel (xls)</source>
        <translation>save(XLS)|save in Microsoft Excel format (xls)</translation>
    </message>
    <message>
        <source>guardar(HTML)|guardar no formato html</source>
        <translation>save(HTML)|save in html format</translation>
    </message>
    <message>
        <source>guardar(TXT)|guardar no formato txt</source>
        <translation>save(TXT)|save in txt format</translation>
    </message>
    <message>
        <source>primeira página|ir para a primeira página</source>
        <translation>first page|go to the first page</translation>
    </message>
    <message>
        <source>página anterior|ir para a página anterior</source>
        <translation>previous page|go to the previous page</translation>
    </message>
    <message>
        <source>página seguinte|ir para a página seguinte</source>
        <translation>next page|go to the next page</translation>
    </message>
    <message>
        <source>última página|ir para a última página</source>
        <translation>last page|go to the last page</translation>
    </message>
    <message>
        <source>miniaturas|esconder ou mostrar miniaturas</source>
        <translation>thumbnails|hide or show thumbnails</translation>
    </message>
    <message>
        <source>ir para|procurar outra página</source>
        <translation>go to|look for another page</translation>
    </message>
    <message>
        <source>altura|mostra a página em altura</source>
        <translation>height|shows the whole page height</translation>
    </message>
    <message>
        <source>largura|mostra a página à largura</source>
        <translation>width|shows the page to its width</translation>
    </message>
    <message>
        <source>100%|zoom a 100%</source>
        <translation>100%|zoom to 100%</translation>
    </message>
    <message>
        <source>zoom(-)|diminui o zoom da página</source>
        <translation>zoom(-)|zooms the page out</translation>
    </message>
    <message>
        <source>zoom(+)|aumenta o zoom da página</source>
        <translation>zoom(+)|zooms the page in</translation>
    </message>
    <message>
        <source>procurar</source>
        <translation>search</translation>
    </message>
    <message>
        <source>sair|fechar esta janela</source>
        <translation>exit|close this window</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>Digite o texto: </source>
        <translation>Enter the text: </translation>
    </message>
    <message>
        <source>Procurar texto</source>
        <translation>Search text</translation>
    </message>
    <message>
        <source>O ficheiro %1 não foi escrito: %2</source>
        <translation>The file %1 was not written: %2</translation>
    </message>
    <message>
        <source>O relatório %1 não pode ser aberto: %2</source>
        <translation>The report %1 cannot be opened: %2</translation>
    </message>
</context>
<context>
    <name>TdlgAbout</name>
    <message>
        <source>Versão</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Acerca do programa</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Informação sobre Sorteira</source>
        <translation>Information about Sorteira</translation>
    </message>
    <message>
        <source>Um programa para jogadores do EuroMilhões.
© 2026 A equipa do Sorteira. Todos os direitos reservados.</source>
        <translation>A program for EuroMillions players.
© 2026 The Sorteira team. All rights reserved.</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Leia-me</source>
        <translation>Read me</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Agradecimentos</source>
        <translation>Acknowledgements</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>TdlgBets</name>
    <message>
        <source>Apostas</source>
        <translation>bets</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Cost:</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Please note</translation>
    </message>
    <message>
        <source>Quer eliminar</source>
        <translation>Do you want to delete</translation>
    </message>
    <message>
        <source>Valor das Apostas:</source>
        <translation>Cost of the bets:</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>O boletim vai ter o nome:</source>
        <translation>The slip will be named:</translation>
    </message>
    <message>
        <source>Seleccione, no máximo, 11 números.</source>
        <translation>Select a maximum of 11 numbers.</translation>
    </message>
    <message>
        <source>Com 11 números, seleccione 2 estrelas.</source>
        <translation>With 11 numbers, select 2 Lucky Stars.</translation>
    </message>
    <message>
        <source>Com 10 números, seleccione 3 estrelas.</source>
        <translation>With 10 numbers, select 3 Lucky Stars.</translation>
    </message>
    <message>
        <source>Com 9 números, seleccione 4 estrelas.</source>
        <translation>With 9 numbers, select 4 Lucky Stars.</translation>
    </message>
    <message>
        <source>Com 8 números, seleccione 5 estrelas.</source>
        <translation>With 8 numbers, select 5 Lucky Stars.</translation>
    </message>
    <message>
        <source>Com 7 números, seleccione 9 estrelas.</source>
        <translation>With 7 numbers, select 9 Lucky Stars.</translation>
    </message>
    <message>
        <source>As apostas múltiplas só são aceites na 1ª coluna.</source>
        <translation>Multiple bets are only accepted in the first column.</translation>
    </message>
    <message>
        <source>A 1ª aposta não está completa.</source>
        <translation>The 1st bet is not complete.</translation>
    </message>
    <message>
        <source>A 2ª aposta não está completa.</source>
        <translation>The 2nd bet is not complete.</translation>
    </message>
    <message>
        <source>A 3ª aposta não está completa.</source>
        <translation>The 3rd bet is not complete.</translation>
    </message>
    <message>
        <source>A 4ª aposta não está completa.</source>
        <translation>The 4th bet is not complete.</translation>
    </message>
    <message>
        <source>[seleccionar]</source>
        <translation>[select]</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>The changes were not saved.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>Save them now?</translation>
    </message>
    <message>
        <source>1 APOSTA</source>
        <translation>1 BET</translation>
    </message>
    <message>
        <source>2 APOSTAS</source>
        <translation>2 BETS</translation>
    </message>
    <message>
        <source>3 APOSTAS</source>
        <translation>3 BETS</translation>
    </message>
    <message>
        <source>4 APOSTAS</source>
        <translation>4 BETS</translation>
    </message>
    <message>
        <source>5 APOSTAS</source>
        <translation>5 BETS</translation>
    </message>
    <message>
        <source>Múltiplas</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Simples</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>novo boletim</source>
        <translation>new slip</translation>
    </message>
    <message>
        <source>guardar alterações</source>
        <translation>save the changes</translation>
    </message>
    <message>
        <source>cancelar alterações</source>
        <translation>cancel changes</translation>
    </message>
    <message>
        <source>eliminar boletim</source>
        <translation>delete slip</translation>
    </message>
    <message>
        <source>imprimir boletim</source>
        <translation>print the slip</translation>
    </message>
    <message>
        <source>imprimir todos os boletins</source>
        <translation>print all slips</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Gerar Apostas</source>
        <translation>Generate bets</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Concurso:</source>
        <translation>Draw:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Boletim:</source>
        <translation>Slip:</translation>
    </message>
    <message>
        <source>clique para mostrar as apostas dos boletins</source>
        <translation>click to show the bets of the slips</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Numbers</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Lucky Stars</translation>
    </message>
    <message>
        <source>Tipo de Apostas:</source>
        <translation>Type of bet:</translation>
    </message>
    <message>
        <source>Seja responsável, aposte com moderação!</source>
        <translation>Play responsibly!</translation>
    </message>
    <message>
        <source>Apostas Aleatórias:</source>
        <translation>Lucky Dip:</translation>
    </message>
    <message>
        <source>%1 N + %2 E</source>
        <translation>%1 N + %2 S</translation>
    </message>
    <message>
        <source>Apostas simples aleatórias</source>
        <translation>Lucky Dip lines</translation>
    </message>
    <message>
        <source>Aposta múltipla aleatória</source>
        <translation>Lucky Dip multiple bet</translation>
    </message>
    <message>
        <source>Aposta %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>1 Aposta</source>
        <translation>1 bet</translation>
    </message>
</context>
<context>
    <name>TdlgKeys</name>
    <message>
        <source>domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>segunda-feira</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>terça-feira</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>quarta-feira</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>quinta-feira</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>sexta-feira</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Semana</source>
        <translation>week</translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation>Tier 1</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation>Match 5 + 2 Lucky Stars</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation>Tier 2</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation>Match 5 + 1 Lucky Star</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation>Tier 3</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation>Match 5</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation>Tier 4</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation>Match 4 + 2 Lucky Stars</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation>Tier 5</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation>Match 4 + 1 Lucky Star</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation>Tier 6</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation>Match 3 + 2 Lucky Stars</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation>Tier 7</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation>Match 4</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation>Tier 8</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation>Match 2 + 2 Lucky Stars</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation>Tier 9</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation>Match 3 + 1 Lucky Star</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation>Tier 10</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation>Match 3</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation>Tier 11</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation>Match 1 + 2 Lucky Stars</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation>Tier 12</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation>Match 2 + 1 Lucky Star</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation>Tier 13</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation>Match 2</translation>
    </message>
    <message>
        <source>Sem prémio</source>
        <translation>No prize</translation>
    </message>
    <message>
        <source>Falta o ficheiro Tavorin.DLL no computador.</source>
        <translation>The file Tavorin.DLL is missing.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Foi registado o Concurso com o número</source>
        <translation>Draw registered as number</translation>
    </message>
    <message>
        <source>Depois do sorteio, insira os números e estrelas e os resultados oficiais do concurso.</source>
        <translation>After the draw, enter the winning numbers and Lucky Stars and the official results.</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Please note</translation>
    </message>
    <message>
        <source>Quer eliminar</source>
        <translation>Do you want to delete</translation>
    </message>
    <message>
        <source>Registar o concurso</source>
        <translation>Register draw</translation>
    </message>
    <message>
        <source>Quer imprimir também os resultados?</source>
        <translation>Print the results too?</translation>
    </message>
    <message>
        <source>A chave tem 5 números e 2 estrelas.</source>
        <translation>A draw has 5 numbers and 2 Lucky Stars.</translation>
    </message>
    <message>
        <source>Actualização em curso, aguarde por favor...</source>
        <translation>Updating, please wait…</translation>
    </message>
    <message>
        <source>Concurso n.</source>
        <translation>Draw no.</translation>
    </message>
    <message>
        <source>Boletim  -  Aposta  -  Prémio  -  Valor</source>
        <translation>Slip  -  Bet  -  Prize  -  Amount</translation>
    </message>
    <message>
        <source>Total de Prémios ------&gt;</source>
        <translation>Total prizes ------&gt;</translation>
    </message>
    <message>
        <source>O sorteio ainda não foi registado.</source>
        <translation>The draw has not yet been registered.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>The changes were not saved.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>Save them now?</translation>
    </message>
    <message>
        <source>e o seu boletim</source>
        <translation>and its slip</translation>
    </message>
    <message>
        <source>e os seus %1 boletins</source>
        <translation>and its %1 slips</translation>
    </message>
    <message>
        <source>Apostas do concurso n.</source>
        <translation>Bets for draw no.</translation>
    </message>
    <message>
        <source>https://www.euro-millions.com/results/</source>
        <translation>https://www.euro-millions.com/results/</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Bets</translation>
    </message>
    <message>
        <source>registar novo concurso</source>
        <translation>register a new draw</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>save</translation>
    </message>
    <message>
        <source>cancelar</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>eliminar chave</source>
        <translation>delete draw</translation>
    </message>
    <message>
        <source>imprimir a chave</source>
        <translation>print the draw</translation>
    </message>
    <message>
        <source>imprimir todas as chaves</source>
        <translation>print all draws</translation>
    </message>
    <message>
        <source>pesquisa de chave</source>
        <translation>search a combination</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>seleccione o sorteio</source>
        <translation>select the draw</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Draw date:</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Numbers</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Lucky Stars</translation>
    </message>
    <message>
        <source>Boletim</source>
        <translation>Slip</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Resultados oficiais do sorteio:</source>
        <translation>Official results of the draw:</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Prizes</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Vencedores</source>
        <translation>Winners</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Prize</translation>
    </message>
    <message>
        <source>País vencedor do 1. prémio deste concurso:</source>
        <translation>Jackpot won in:</translation>
    </message>
    <message>
        <source>Lista de prémios do concurso:</source>
        <translation>Your prizes in this draw:</translation>
    </message>
    <message>
        <source>Não existe nenhum concurso com a chave %1.</source>
        <translation>There is no draw %1.</translation>
    </message>
    <message>
        <source>O valor do %1 não foi aceite: &quot;%2&quot;.</source>
        <translation>The value of the %1 was not accepted: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Escreva só algarismos, sem separador de milhares, com até 4 casas decimais depois de &quot;%1&quot; (por exemplo %2).</source>
        <translation>Type digits only, without a thousands separator, with at most 4 decimals after &quot;%1&quot; (for example %2).</translation>
    </message>
    <message>
        <source>O número de vencedores do %1 não foi aceite: &quot;%2&quot;.</source>
        <translation>The number of winners of the %1 was not accepted: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Escreva um número inteiro de 0 a %1, só com algarismos.</source>
        <translation>Type a whole number from 0 to %1, digits only.</translation>
    </message>
    <message>
        <source>O concurso %1 de %2 não pode ser registado: a data tem de ser uma terça-feira ou sexta-feira e a chave da forma número/ano.</source>
        <translation>Draw %1 of %2 cannot be registered: the date must be a Tuesday or a Friday and the draw number of the form number/year.</translation>
    </message>
    <message>
        <source>Os dados deste concurso estão danificados:</source>
        <translation>The data of this draw is damaged:</translation>
    </message>
    <message>
        <source>Aposta danificada: %1</source>
        <translation>Damaged bet: %1</translation>
    </message>
    <message>
        <source>os prémios não cabem numa quantia</source>
        <translation>the prizes do not fit in an amount</translation>
    </message>
    <message>
        <source>Importar resultados oficiais</source>
        <translation>Import official results</translation>
    </message>
    <message>
        <source>Resultados oficiais (*.csv);;Todos os ficheiros (*)</source>
        <translation>Official results (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Importar resultados oficiais…</source>
        <translation>Import official results…</translation>
    </message>
    <message>
        <source>A importar resultados oficiais…</source>
        <translation>Importing official results…</translation>
    </message>
    <message>
        <source>O concurso %1 já está registado; verifique a data do concurso mais recente.</source>
        <translation>Draw %1 is already registered; check the date of the latest draw.</translation>
    </message>
    <message>
        <source>O dia %1 já está registado como concurso %2; verifique a data do concurso mais recente.</source>
        <translation>%1 is already registered as draw %2; check the date of the latest draw.</translation>
    </message>
    <message>
        <source>Actualizar resultados</source>
        <translation>Update results</translation>
    </message>
    <message>
        <source>transfere os resultados oficiais mais recentes e regista os concursos novos</source>
        <translation>downloads the latest official results and registers the new draws</translation>
    </message>
    <message numerus="yes">
        <source>O ficheiro tem valores diferentes dos registados para %n concurso(s) fechado(s):</source>
        <translation>
            <numerusform>The file&apos;s values differ from the registered ones for %n closed draw:</numerusform>
            <numerusform>The file&apos;s values differ from the registered ones for %n closed draws:</numerusform>
        </translation>
    </message>
    <message>
        <source>Substituir os valores registados pelos do ficheiro? Com &quot;Não&quot; os concursos fechados ficam como estão e o resto é importado.</source>
        <translation>Replace the registered values with those of the file? With &quot;No&quot;, the closed draws stay as they are and the rest is imported.</translation>
    </message>
    <message>
        <source>A transferir os resultados oficiais…</source>
        <translation>Downloading the official results…</translation>
    </message>
    <message>
        <source>A registar os resultados oficiais…</source>
        <translation>Registering the official results…</translation>
    </message>
    <message>
        <source>A transferir os resultados oficiais: arquivo %1 de %2 (%3)…</source>
        <translation>Downloading the official results: archive %1 of %2 (%3)…</translation>
    </message>
    <message>
        <source>Resultados oficiais registados</source>
        <translation>Official results registered</translation>
    </message>
</context>
<context>
    <name>TdlgMSN</name>
    <message>
        <source>Actualização</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Por favor, aguarde ...</source>
        <translation>Please wait…</translation>
    </message>
    <message>
        <source>Este processo pode ser demorado.</source>
        <translation>This may take a while.</translation>
    </message>
</context>
<context>
    <name>TdlgMain</name>
    <message>
        <source>Sorteira - Registo de Apostas</source>
        <translation>Sorteira - My bets</translation>
    </message>
    <message>
        <source>Sorteira - Registo de Chaves</source>
        <translation>Sorteira - Draw results</translation>
    </message>
    <message>
        <source>Sorteira - O programa</source>
        <translation>Sorteira - The program</translation>
    </message>
    <message>
        <source>Sorteira - Acerca do programa</source>
        <translation>Sorteira - About the program</translation>
    </message>
    <message>
        <source>Sorteira - Prémios ganhos</source>
        <translation>Sorteira - Prizes won</translation>
    </message>
    <message>
        <source>Sorteira - Estatísticas das apostas e dos sorteios</source>
        <translation>Sorteira - Statistics of the bets and the draws</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Please note</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>The changes were not saved.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>Save them now?</translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation>Tier 1</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation>Tier 2</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation>Tier 3</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation>Tier 4</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation>Tier 5</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation>Tier 6</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation>Tier 7</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation>Tier 8</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation>Tier 9</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation>Tier 10</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation>Tier 11</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation>Tier 12</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation>Tier 13</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation>Match 5 + 2 Lucky Stars</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation>Match 5 + 1 Lucky Star</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation>Match 5</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation>Match 4 + 2 Lucky Stars</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation>Match 4 + 1 Lucky Star</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation>Match 3 + 2 Lucky Stars</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation>Match 4</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation>Match 2 + 2 Lucky Stars</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation>Match 3 + 1 Lucky Star</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation>Match 3</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation>Match 1 + 2 Lucky Stars</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation>Match 2 + 1 Lucky Star</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation>Match 2</translation>
    </message>
    <message>
        <source>[não atribuído]</source>
        <translation>[unassigned]</translation>
    </message>
    <message>
        <source>Áustria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Bélgica</source>
        <translation>Belgium</translation>
    </message>
    <message>
        <source>Espanha</source>
        <translation>Spain</translation>
    </message>
    <message>
        <source>França</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Irlanda</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <source>Luxemburgo</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Reino Unido</source>
        <translation>United Kingdom</translation>
    </message>
    <message>
        <source>Suíça</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>Actualização</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Fev</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Abr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dez</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-portugues.exe&apos;&apos; no computador.</source>
        <translation>The file &apos;video-portugues.exe&apos; is missing.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-english.exe&apos;&apos; no computador.</source>
        <translation>The file &apos;video-english.exe&apos; is missing.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-espanhol.exe&apos;&apos; no computador.</source>
        <translation>The file &apos;video-espanhol.exe&apos; is missing.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-français.exe&apos;&apos; no computador.</source>
        <translation>The file &apos;video-français.exe&apos; is missing.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-deutsch.exe&apos;&apos; no computador.</source>
        <translation>The file &apos;video-deutsch.exe&apos; is missing.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-italiano.exe&apos;&apos; no computador.</source>
        <translation>The file &apos;video-italiano.exe&apos; is missing.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão.</source>
        <translation>A new version is available.</translation>
    </message>
    <message>
        <source>Actualizar agora?</source>
        <translation>Update now?</translation>
    </message>
    <message>
        <source>Actualizações</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Não existe nova versão.</source>
        <translation>There is no new version.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>The program is up to date.</translation>
    </message>
    <message>
        <source>Mudar o idioma fecha o programa e abre-o de novo no idioma escolhido.</source>
        <translation>Changing the language closes the program and opens it again in the chosen language.</translation>
    </message>
    <message>
        <source>Mudar agora?</source>
        <translation>Change it now?</translation>
    </message>
    <message>
        <source>Euromilhões...?</source>
        <translation>EuroMillions…?</translation>
    </message>
    <message>
        <source>Registo de Apostas</source>
        <translation>My bets</translation>
    </message>
    <message>
        <source>Registo de Chaves</source>
        <translation>Draw results</translation>
    </message>
    <message>
        <source>Prémios ganhos</source>
        <translation>Prizes won</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Acerca do programa</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Dicas &amp;&amp; Truques...</source>
        <translation>Tips &amp;&amp; Tricks…</translation>
    </message>
    <message>
        <source>Ver Estatísticas</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Introdução</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>APOSTAS</source>
        <translation>BETS</translation>
    </message>
    <message>
        <source>CONCURSOS</source>
        <translation>DRAWS</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Prizes</translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Fechar o programa</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <source>Fechar o programa e instalar a nova versão agora?</source>
        <translation>Close the program and install the new version now?</translation>
    </message>
    <message>
        <source>O ficheiro da nova versão foi alterado depois de transferido e foi apagado.</source>
        <translation>The file of the new version was changed after it was downloaded and was deleted.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o instalador %1. Pode instalá-lo mais tarde a partir da pasta do programa.</source>
        <translation>The installer %1 could not be opened. You can install it later from the program&apos;s folder.</translation>
    </message>
    <message>
        <source>Exportar dados</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>Cópia de segurança</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Cópias de segurança (*.sorteira-backup)</source>
        <translation>Backups (*.sorteira-backup)</translation>
    </message>
    <message>
        <source>Repor cópia de segurança</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>Cópias de segurança (*.sorteira-backup);;Todos os ficheiros (*)</source>
        <translation>Backups (*.sorteira-backup);;All files (*)</translation>
    </message>
    <message>
        <source>Importar resultados oficiais…</source>
        <translation>Import official results…</translation>
    </message>
    <message>
        <source>Exportar dados…</source>
        <translation>Export data…</translation>
    </message>
    <message>
        <source>Cópia de segurança…</source>
        <translation>Backup…</translation>
    </message>
    <message>
        <source>Repor cópia de segurança…</source>
        <translation>Restore backup…</translation>
    </message>
    <message>
        <source>A pasta %1 já tem os ficheiros %2.<byte value="xd"/>Quer substituí-los?</source>
        <translation>The folder %1 already holds the files %2.<byte value="xd"/>Do you want to replace them?</translation>
    </message>
    <message>
        <source>Os dados foram exportados para a pasta %1.</source>
        <translation>The data was exported to the folder %1.</translation>
    </message>
    <message>
        <source>A cópia de segurança foi guardada em %1.</source>
        <translation>The backup was saved in %1.</translation>
    </message>
    <message>
        <source>Repor a cópia de segurança de %1 (versão %2 do programa)?</source>
        <translation>Restore the backup of %1 (program version %2)?</translation>
    </message>
    <message>
        <source>Os dados actuais são postos de lado numa pasta do programa, e o programa recomeça com os dados da cópia.</source>
        <translation>The current data is put aside in a folder of the program, and the program starts again with the data of the backup.</translation>
    </message>
    <message>
        <source>A cópia de segurança será reposta quando o programa recomeçar.</source>
        <translation>The backup will be restored when the program starts again.</translation>
    </message>
    <message>
        <source>Actualizar resultados</source>
        <translation>Update results</translation>
    </message>
    <message>
        <source>A janela aberta a partir da janela de trabalho ainda está aberta. Feche-a primeiro e depois escolha outra vez.</source>
        <translation>A window opened from the working window is still open. Close it first, then choose again.</translation>
    </message>
    <message>
        <source>Resultados oficiais registados</source>
        <translation>Official results registered</translation>
    </message>
    <message>
        <source>&amp;Ficheiro</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Vídeo de Ajuda</source>
        <translation>Help &amp;video</translation>
    </message>
</context>
<context>
    <name>TdlgPrizes</name>
    <message>
        <source>Semana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Please note</translation>
    </message>
    <message>
        <source>Introduza valores entre 1 e 53.</source>
        <translation>Enter values between 1 and 53.</translation>
    </message>
    <message>
        <source>A 1. semana não pode ser posterior à 2. semana.</source>
        <translation>The first week may not be later than the second week.</translation>
    </message>
    <message>
        <source>--&gt; Total =</source>
        <translation>--&gt; Total =</translation>
    </message>
    <message>
        <source>Evolução dos prémios no Ano de</source>
        <translation>Prizes in</translation>
    </message>
    <message>
        <source>Ver gráfico das semanas</source>
        <translation>Show the weekly chart</translation>
    </message>
    <message>
        <source>Datas ou Semanas</source>
        <translation>Dates or Weeks</translation>
    </message>
    <message>
        <source>Anos e Meses</source>
        <translation>Years and Months</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Seleccione a data</source>
        <translation>Choose the date</translation>
    </message>
    <message>
        <source>Mês Anterior</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Mês Seguinte</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Ano Anterior</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <source>Ano Seguinte</source>
        <translation>Next year</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Prizes</translation>
    </message>
    <message>
        <source>Gastos</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Euromilhões - Terça:</source>
        <translation>Tuesday:</translation>
    </message>
    <message>
        <source>Euromilhões - Sexta:</source>
        <translation>Friday:</translation>
    </message>
    <message>
        <source>Total de Prémios:</source>
        <translation>Total prizes:</translation>
    </message>
    <message>
        <source>Total de Gastos:</source>
        <translation>Total expenses:</translation>
    </message>
    <message>
        <source>Seleccione sempre o dia do último concurso da semana - Sexta-Feira.</source>
        <translation>Always choose the day of the week&apos;s last draw: Friday.</translation>
    </message>
    <message>
        <source>[seleccione o ano]</source>
        <translation>[choose the year]</translation>
    </message>
    <message>
        <source>da semana</source>
        <translation>from week</translation>
    </message>
    <message>
        <source>até à semana</source>
        <translation>to week</translation>
    </message>
    <message>
        <source>Comparação de prémios e gastos nas semanas indicadas</source>
        <translation>Prizes and expenses in the chosen weeks</translation>
    </message>
    <message>
        <source>Semanas</source>
        <translation>Weeks</translation>
    </message>
    <message>
        <source>Valor (em €)</source>
        <translation>Amount (€)</translation>
    </message>
    <message>
        <source>Resumo do mês:</source>
        <translation>Month summary:</translation>
    </message>
    <message>
        <source>Evolução dos prémios no Ano</source>
        <translation>Prizes in the year</translation>
    </message>
    <message>
        <source>Meses</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Janeiro</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Fevereiro</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Março</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Abril</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Maio</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Junho</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Julho</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Agosto</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Setembro</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Outubro</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Novembro</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezembro</source>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>TdlgSearch</name>
    <message>
        <source>5A + 2E</source>
        <translation>5N + 2S</translation>
    </message>
    <message>
        <source>5A + 1E</source>
        <translation>5N + 1S</translation>
    </message>
    <message>
        <source>5A + 0E</source>
        <translation>5N + 0S</translation>
    </message>
    <message>
        <source>4A + 2E</source>
        <translation>4N + 2S</translation>
    </message>
    <message>
        <source>4A + 1E</source>
        <translation>4N + 1S</translation>
    </message>
    <message>
        <source>3A + 2E</source>
        <translation>3N + 2S</translation>
    </message>
    <message>
        <source>4A + 0E</source>
        <translation>4N + 0S</translation>
    </message>
    <message>
        <source>2A + 2E</source>
        <translation>2N + 2S</translation>
    </message>
    <message>
        <source>3A + 1E</source>
        <translation>3N + 1S</translation>
    </message>
    <message>
        <source>3A + 0E</source>
        <translation>3N + 0S</translation>
    </message>
    <message>
        <source>1A + 2E</source>
        <translation>1N + 2S</translation>
    </message>
    <message>
        <source>2A + 1E</source>
        <translation>2N + 1S</translation>
    </message>
    <message>
        <source>2A + 0E</source>
        <translation>2N + 0S</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Please note</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Pesquisa em curso, aguarde por favor...</source>
        <translation>Searching, please wait…</translation>
    </message>
    <message>
        <source>NÚMERO</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>CONCURSO</source>
        <translation>DRAW</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>ACERTOS</source>
        <translation>MATCH</translation>
    </message>
    <message>
        <source>PRÉMIO</source>
        <translation>TIER</translation>
    </message>
    <message>
        <source>VALOR</source>
        <translation>VALUE</translation>
    </message>
    <message>
        <source>1. PRÉMIO</source>
        <translation>1. PRIZE</translation>
    </message>
    <message>
        <source>Pesquisa de chave</source>
        <translation>Combination search</translation>
    </message>
    <message>
        <source>Verificar prémios</source>
        <translation>Check prizes</translation>
    </message>
    <message>
        <source>Clique em 5 números e 2 estrelas e verifique se essa combinação já foi premiada.</source>
        <translation>Click 5 numbers and 2 Lucky Stars to check whether that combination has ever won a prize.</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Numbers</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Lucky Stars</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Lista de prémios encontrados nos sorteios:</source>
        <translation>Prizes found in past draws:</translation>
    </message>
</context>
<context>
    <name>TdlgSplash</name>
    <message>
        <source>A iniciar, por favor aguarde ...</source>
        <translation>Starting, please wait…</translation>
    </message>
</context>
<context>
    <name>TdlgStatistics</name>
    <message>
        <source>Frequência</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Frequência como número</source>
        <translation>Frequency as a main number</translation>
    </message>
    <message>
        <source>Frequência como estrela</source>
        <translation>Frequency as a Lucky Star</translation>
    </message>
    <message>
        <source>como número:</source>
        <translation>as a main number:</translation>
    </message>
    <message>
        <source>como estrela:</source>
        <translation>as a Lucky Star:</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Bets</translation>
    </message>
    <message>
        <source>Chaves</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source>Países Vencedores</source>
        <translation>Winning countries</translation>
    </message>
    <message>
        <source>Clique no número:</source>
        <translation>Click the number:</translation>
    </message>
    <message>
        <source>Estatísticas do número seleccionado:</source>
        <translation>Statistics of the selected number:</translation>
    </message>
    <message>
        <source>total de números nas apostas:</source>
        <translation>Numbers played in total:</translation>
    </message>
    <message>
        <source>total de números nos sorteios:</source>
        <translation>Numbers drawn in total:</translation>
    </message>
    <message>
        <source>total de estrelas nas apostas:</source>
        <translation>Lucky Stars played in total:</translation>
    </message>
    <message>
        <source>total de estrelas nos sorteios:</source>
        <translation>Lucky Stars drawn in total:</translation>
    </message>
    <message>
        <source>número de vezes apostado:</source>
        <translation>Times played:</translation>
    </message>
    <message>
        <source>número de vezes extraído:</source>
        <translation>Times drawn:</translation>
    </message>
    <message>
        <source>percentagem:</source>
        <translation>Percentage:</translation>
    </message>
    <message>
        <source>Os números 10 e 11 só foram introduzidos como estrelas a partir de 10 de Maio de 2011.</source>
        <translation>The numbers 10 and 11 were only introduced as Lucky Stars from 10 May 2011.</translation>
    </message>
    <message>
        <source>O número 12 só foi introduzido como estrela a partir de 27 de Setembro de 2016.</source>
        <translation>The number 12 was only introduced as a Lucky Star from 27 September 2016.</translation>
    </message>
    <message>
        <source>Freq/Total</source>
        <translation>Freq/Total</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Relação de países vencedores do 1. prémio:</source>
        <translation>Jackpot wins by country:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>N. de vezes</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Percent.</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Montante</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Totais:</source>
        <translation>Totals:</translation>
    </message>
    <message>
        <source>Gráfico do número de vezes</source>
        <translation>Jackpots by country</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Please note</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Áustria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Bélgica</source>
        <translation>Belgium</translation>
    </message>
    <message>
        <source>Espanha</source>
        <translation>Spain</translation>
    </message>
    <message>
        <source>França</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Irlanda</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <source>Luxemburgo</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Reino Unido</source>
        <translation>United Kingdom</translation>
    </message>
    <message>
        <source>Suíça</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>Visão Geral</source>
        <translation>Overview</translation>
    </message>
</context>
<context>
    <name>TdlgTips</name>
    <message>
        <source>O EuroMilhões é uma lotaria jogada em alguns países europeus. Foi lançada num Sábado, no dia 7 de Fevereiro de 2004.</source>
        <translation>EuroMillions is a lottery played in several European countries. It was launched on Saturday 7 February 2004.</translation>
    </message>
    <message>
        <source>O primeiro sorteio do EuroMilhões ocorreu em Paris, no dia 13 de Fevereiro de 2004.</source>
        <translation>The first EuroMillions draw took place in Paris on 13 February 2004.</translation>
    </message>
    <message>
        <source>Cada boletim tem 5 colunas onde são inseridas as apostas e uma aposta tem, pelo menos, 5 números e 2 estrelas.</source>
        <translation>Each slip has 5 columns, one bet in each; a bet has at least 5 numbers and 2 Lucky Stars.</translation>
    </message>
    <message>
        <source>Se quiser jogar apostas múltiplas, só pode preencher a 1. coluna; as restantes têm de estar em branco.</source>
        <translation>To play a multiple bet, fill in only the first column; the others must stay blank.</translation>
    </message>
    <message>
        <source>O programa baseia-se no sistema português e um boletim tem o nome &apos;Boletim&apos; seguido dum número e do número do concurso. As apostas têm o nome &apos;Aposta&apos; seguido dum número.</source>
        <translation>The program follows the Portuguese system: a slip is named &apos;Boletim&apos; followed by a number and the draw number, and a bet is named &apos;Aposta&apos; followed by a number.</translation>
    </message>
    <message>
        <source>A probabilidade de acertar na chave do primeiro prémio do EuroMilhões é de 1 em 139 838 160.</source>
        <translation>The odds of winning the EuroMillions jackpot are 1 in 139,838,160.</translation>
    </message>
    <message>
        <source>Durante o sorteio do EuroMilhões, são extraídos 5 números de 1 a 50 e duas estrelas que podem assumir valores de 1 a 12 de duas máquinas que contêm bolas numeradas. O prémio atribuído a cada jogador é diferente consoante a combinação obtida de números/estrelas.</source>
        <translation>In each EuroMillions draw, 5 main numbers from 1 to 50 and 2 Lucky Stars from 1 to 12 are drawn from two machines of numbered balls. Each player&apos;s prize depends on how many numbers and Lucky Stars they match.</translation>
    </message>
    <message>
        <source>Na janela de chaves, insira o número do sorteio e os números e estrelas. Clique no botão &apos;Prémios ganhos&apos; para saber quanto ganhou.</source>
        <translation>In the draws window, enter the draw number and the winning numbers and Lucky Stars. Click the &apos;Prizes won&apos; button to see how much you won.</translation>
    </message>
    <message>
        <source>O cálculo dos prémios nas apostas múltiplas é feito de acordo com a legislação portuguesa - Portaria n. 127/2011, de 31 de Março , e não é igual em todos os países.</source>
        <translation>Prizes for multiple bets are worked out under Portuguese law (Portaria no. 127/2011 of 31 March), which is not the same in every country.</translation>
    </message>
    <message>
        <source>Na janela de apostas, podem ser geradas aleatoriamente apostas simples ou múltiplas.</source>
        <translation>In the bets window you can generate random simple or multiple bets.</translation>
    </message>
    <message>
        <source>Veja em estatísticas o número de vezes em que aposta ou foi sorteado um número - como acerto ou estrela.</source>
        <translation>The statistics show how often you played each number and how often it was drawn, as a main number or as a Lucky Star.</translation>
    </message>
    <message>
        <source>Nas estatísticas saiba o número de vezes que saiu o 1.º prémio a cada país participante.</source>
        <translation>The statistics show how many jackpots each participating country has won.</translation>
    </message>
    <message>
        <source>As apostas simples podem ter 5 combinações diferentes, correspondentes às 5 colunas do boletim.</source>
        <translation>A slip holds up to 5 simple bets, one per column.</translation>
    </message>
    <message>
        <source>As apostas múltiplas, obrigatórias na 1.ª coluna, podem ter 39 combinações diferentes.</source>
        <translation>Multiple bets, allowed only in the first column, come in 39 different combinations.</translation>
    </message>
    <message>
        <source>A partir de 10 de Maio de 2011, as estrelas passaram de 9 para 11 e foi introduzida a 13. categoria de prémios (com o acerto em apenas 2 dos números sorteados).</source>
        <translation>Since 10 May 2011 there are 11 Lucky Stars instead of 9, and a 13th prize tier (matching just 2 main numbers).</translation>
    </message>
    <message>
        <source>A partir de 27 de Setembro de 2016, as estrelas passaram de 11 para 12, mantendo-se o mesmo número de prémios.</source>
        <translation>Since 27 September 2016 there are 12 Lucky Stars instead of 11, with the same number of prize tiers.</translation>
    </message>
    <message>
        <source>A partir do concurso 78/2016, de 27 de Setembro, sorteio n.º 941, o 6.º prémio passou a ser atribuído ao acerto em 3 números e 2 estrelas, por troca com o 7.º prémio (acerto em 4 números e 0 estrelas).</source>
        <translation>Since draw 78/2016 (27 September 2016, draw no. 941), tier 6 is 3 numbers and 2 Lucky Stars and tier 7 is 4 numbers and no Lucky Star: the two swapped places.</translation>
    </message>
    <message>
        <source>Em Portugal, os prémios de valor superior a 5.000 € estão sujeitos a imposto do selo, à taxa legal de 20%, nos termos da legislação em vigor a partir de 1 de Janeiro de 2013. Em Espanha e na Suíça, também começou a ser cobrada uma taxa a partir de 2013.</source>
        <translation>In Portugal, prizes over €5,000 are subject to stamp duty at the statutory rate of 20% under the law in force since 1 January 2013. Spain and Switzerland have also taxed prizes since 2013.</translation>
    </message>
    <message>
        <source>&amp;Mostrar Dicas no arranque</source>
        <translation>&amp;Show tips at startup</translation>
    </message>
    <message>
        <source>Dicas &amp; Truques</source>
        <translation>Tips &amp; Tricks</translation>
    </message>
    <message>
        <source>Sabia que...</source>
        <translation>Did you know…</translation>
    </message>
    <message>
        <source>&amp;Dica Seguinte</source>
        <translation>&amp;Next tip</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TdlgUpdate</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Progresso da transferência</source>
        <translation>Download progress</translation>
    </message>
    <message>
        <source>A transferir a versão %1, build %2 (%3):</source>
        <translation>Downloading version %1, build %2 (%3):</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>As actualizações não estão configuradas: as definições não indicam o endereço do servidor.</source>
        <translation>Updates are not configured: the settings do not give the server&apos;s address.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>The program is up to date.</translation>
    </message>
    <message>
        <source>Versão %1, build %2, de %3.</source>
        <translation>Version %1, build %2, of %3.</translation>
    </message>
    <message>
        <source>Não foi possível contactar o servidor de actualizações. Verifique a ligação à Internet.</source>
        <translation>The update server could not be reached. Check the Internet connection.</translation>
    </message>
    <message>
        <source>O servidor de actualizações não respondeu a tempo.</source>
        <translation>The update server did not answer in time.</translation>
    </message>
    <message>
        <source>O servidor de actualizações respondeu com um erro (%1).</source>
        <translation>The update server answered with an error (%1).</translation>
    </message>
    <message>
        <source>A descrição da nova versão não tem uma assinatura válida e foi ignorada.</source>
        <translation>The description of the new version has no valid signature and was ignored.</translation>
    </message>
    <message>
        <source>A descrição da nova versão está incompleta ou danificada.</source>
        <translation>The description of the new version is incomplete or damaged.</translation>
    </message>
    <message>
        <source>A nova versão foi transferida e verificada:</source>
        <translation>The new version was downloaded and verified:</translation>
    </message>
    <message>
        <source>A transferência foi cancelada. O ficheiro incompleto foi apagado.</source>
        <translation>The download was cancelled. The incomplete file was deleted.</translation>
    </message>
    <message>
        <source>A transferência foi interrompida antes do fim. O ficheiro incompleto foi apagado.</source>
        <translation>The download was interrupted before the end. The incomplete file was deleted.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não tem o tamanho anunciado e foi apagado.</source>
        <translation>The downloaded file does not have the announced size and was deleted.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não corresponde ao anunciado (SHA-256) e foi apagado.</source>
        <translation>The downloaded file does not match the announced one (SHA-256) and was deleted.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não tem uma assinatura válida e foi apagado.</source>
        <translation>The downloaded file has no valid signature and was deleted.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não é um pacote de instalação deste programa e foi apagado.</source>
        <translation>The downloaded file is not an installation package of this program and was deleted.</translation>
    </message>
    <message>
        <source>Não foi possível guardar o ficheiro transferido: %1</source>
        <translation>The downloaded file could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>outputFile</name>
    <message>
        <source>Não foi indicado nenhum ficheiro.</source>
        <translation>No file was given.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é uma ligação que não leva a nenhum ficheiro.</source>
        <translation>&quot;%1&quot; is a link that leads to no file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; fica na pasta dos dados do programa (%2), onde nada pode ser gravado por cima dos seus ficheiros. Escolha outra pasta.</source>
        <translation>&quot;%1&quot; is in the program&apos;s data folder (%2), where nothing may be written over its files. Choose another folder.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é uma pasta.</source>
        <translation>&quot;%1&quot; is not a folder.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um ficheiro comum e não pode ser substituído.</source>
        <translation>&quot;%1&quot; is not a regular file and cannot be replaced.</translation>
    </message>
    <message>
        <source>A pasta de &quot;%1&quot; não existe.</source>
        <translation>The folder of &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>A pasta &quot;%1&quot; não pôde ser criada: %2</source>
        <translation>The folder &quot;%1&quot; could not be created: %2</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>gatilho</source>
        <translation>trigger</translation>
    </message>
    <message>
        <source>vista</source>
        <translation>view</translation>
    </message>
    <message>
        <source>índice</source>
        <translation>index</translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>Ocorreu um erro inesperado e o programa vai fechar.</source>
        <translation>An unexpected error occurred and the program will close.</translation>
    </message>
    <message>
        <source>O que já estava gravado vai ser guardado nos ficheiros de dados.</source>
        <translation>What was already saved will be stored in the data files.</translation>
    </message>
    <message>
        <source>Os ficheiros de dados ficam como estavam; o próximo arranque recupera a pasta de trabalho.</source>
        <translation>The data files stay as they were; the next start recovers the work folder.</translation>
    </message>
</context>
<context>
    <name>SqliteEngine</name>
    <message>
        <source>O controlador de SQLite do Qt (QSQLITE) não está instalado ou não abre bases de dados.<byte value="xd"/>O programa vai fechar.</source>
        <translation>Qt&apos;s SQLite driver (QSQLITE) is not installed or cannot open databases.<byte value="xd"/>The program will close.</translation>
    </message>
    <message>
        <source>O controlador de SQLite do Qt usa o SQLite %1, mas o programa usa o SQLite %2.<byte value="xd"/>Os dois têm de ser a mesma biblioteca: instale o programa com as bibliotecas do sistema. O programa vai fechar.</source>
        <translation>Qt&apos;s SQLite driver uses SQLite %1, but the program uses SQLite %2.<byte value="xd"/>Both must be the same library: install the program with the system&apos;s libraries. The program will close.</translation>
    </message>
</context>
<context>
    <name>OverviewTest</name>
    <message>
        <source>%1: intervalo curto demais para um teste. Cada um é esperado %2 vezes; o teste precisa de pelo menos 5.</source>
        <translation>%1: the range is too short for a test. Each is expected %2 times; the test needs at least 5.</translation>
    </message>
    <message>
        <source>Ficaram fora do teste das estrelas %1 sorteios de um período com poucos sorteios para o seu número de estrelas.</source>
        <translation>%1 draws of a period with too few draws for its number of Lucky Stars were left out of the Lucky Stars test.</translation>
    </message>
</context>
<context>
    <name>NumberPatterns</name>
    <message>
        <source>Padrões</source>
        <translation>Patterns</translation>
    </message>
    <message>
        <source>Ímpares e pares</source>
        <translation>Odd and even</translation>
    </message>
    <message>
        <source>ímpares: %1, pares: %2</source>
        <translation>odd: %1, even: %2</translation>
    </message>
    <message>
        <source>Baixos (1 a 25) e altos (26 a 50)</source>
        <translation>Low (1 to 25) and high (26 to 50)</translation>
    </message>
    <message>
        <source>baixos: %1, altos: %2</source>
        <translation>low: %1, high: %2</translation>
    </message>
    <message>
        <source>Números por dezena</source>
        <translation>Numbers by ten</translation>
    </message>
    <message>
        <source>Dezena</source>
        <translation>Ten</translation>
    </message>
    <message>
        <source>Soma dos cinco números</source>
        <translation>Sum of the five numbers</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Quartis da soma: %1, %2 e %3 (num sorteio justo: %4, %5 e %6).</source>
        <translation>Quartiles of the sum: %1, %2 and %3 (in a fair draw: %4, %5 and %6).</translation>
    </message>
    <message>
        <source>Números seguidos</source>
        <translation>Consecutive numbers</translation>
    </message>
    <message>
        <source>Pares de números seguidos</source>
        <translation>Pairs of consecutive numbers</translation>
    </message>
    <message>
        <source>Sorteios</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>% observada</source>
        <translation>% observed</translation>
    </message>
    <message>
        <source>% esperada</source>
        <translation>% expected</translation>
    </message>
    <message>
        <source>Combinações repetidas</source>
        <translation>Repeated combinations</translation>
    </message>
    <message>
        <source>Combinação</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>Datas</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Pares de sorteios com os mesmos cinco números: %1 (num sorteio justo: %2).</source>
        <translation>Pairs of draws with the same five numbers: %1 (in a fair draw: %2).</translation>
    </message>
    <message>
        <source>Pares de sorteios com os mesmos cinco números e as mesmas duas estrelas: %1 (num sorteio justo: %2).</source>
        <translation>Pairs of draws with the same five numbers and the same two Lucky Stars: %1 (in a fair draw: %2).</translation>
    </message>
    <message>
        <source>Nenhuma combinação saiu mais de uma vez.</source>
        <translation>No combination came out more than once.</translation>
    </message>
    <message>
        <source>Pares número-estrela mais acima do esperado</source>
        <translation>Number-Lucky Star pairs furthest above expected</translation>
    </message>
    <message>
        <source>Pares número-estrela mais abaixo do esperado</source>
        <translation>Number-Lucky Star pairs furthest below expected</translation>
    </message>
    <message>
        <source>Número + estrela</source>
        <translation>Number + Lucky Star</translation>
    </message>
    <message>
        <source>Vezes</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Sorteios por dia da semana</source>
        <translation>Draws by weekday</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Números nos últimos meses</source>
        <translation>Numbers in the latest months</translation>
    </message>
    <message>
        <source>Estrelas nos últimos meses</source>
        <translation>Lucky Stars in the latest months</translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation>%1 months</translation>
    </message>
    <message>
        <source>Esperado em %1 meses</source>
        <translation>Expected in %1 months</translation>
    </message>
    <message>
        <source>Os dias dos sorteios são marcados, não sorteados: não há % esperada.</source>
        <translation>Draw days are scheduled, not drawn: there is no expected %.</translation>
    </message>
</context>
<context>
    <name>TdlgWheel</name>
    <message>
        <source>sistema reduzido (roda)…</source>
        <translation>reduced system (wheel)…</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Guardar como boletins</source>
        <translation>Save as slips</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Sistema reduzido (roda)</source>
        <translation>Reduced system (wheel)</translation>
    </message>
    <message>
        <source>Números do conjunto (6 a 50):</source>
        <translation>Numbers of the pool (6 to 50):</translation>
    </message>
    <message>
        <source>Estrelas do conjunto (2 a 12):</source>
        <translation>Lucky Stars of the pool (2 to 12):</translation>
    </message>
    <message>
        <source>Garantia dos números:</source>
        <translation>Numbers guarantee:</translation>
    </message>
    <message>
        <source>%1 se %2</source>
        <translation>%1 if %2</translation>
    </message>
    <message>
        <source>Garantia das estrelas:</source>
        <translation>Lucky Stars guarantee:</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Tempo de procura (segundos):</source>
        <translation>Search time (seconds):</translation>
    </message>
    <message>
        <source>Um sistema reduzido não altera a probabilidade de nenhuma aposta: apenas distribui as apostas para garantir o mínimo indicado sempre que a condição se verifica.</source>
        <translation>A reduced system changes the odds of no bet: it only spreads the bets so that the minimum shown is guaranteed whenever the condition is met.</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Bets</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>O concurso escolhido está fechado: as apostas não podem ser guardadas nele.</source>
        <translation>The chosen draw is closed: the bets cannot be saved in it.</translation>
    </message>
    <message>
        <source>Conjunto: %1 números, %2 estrelas.</source>
        <translation>Pool: %1 numbers, %2 Lucky Stars.</translation>
    </message>
    <message>
        <source>Melhor conhecido: %1 apostas.</source>
        <translation>Best known: %1 bets.</translation>
    </message>
    <message>
        <source>Melhor conhecido: no máximo %1 apostas.</source>
        <translation>Best known: at most %1 bets.</translation>
    </message>
    <message>
        <source>Limite inferior: %1 apostas.</source>
        <translation>Lower bound: %1 bets.</translation>
    </message>
    <message>
        <source>A condição verifica-se em %1 % dos sorteios.</source>
        <translation>The condition is met in %1 % of draws.</translation>
    </message>
    <message>
        <source>A procurar…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>A procurar… melhor até agora: %1 apostas; a tentar %2 (faltam %3 casos); %4 s</source>
        <translation>Searching… best so far: %1 bets; trying %2 (%3 cases left); %4 s</translation>
    </message>
    <message>
        <source>Procura interrompida antes da primeira roda.</source>
        <translation>Search stopped before the first wheel.</translation>
    </message>
    <message>
        <source>Este sistema é demasiado grande para ser procurado.</source>
        <translation>This system is too large to search.</translation>
    </message>
    <message>
        <source>%1 apostas, custo %2.</source>
        <translation>%1 bets, cost %2.</translation>
    </message>
    <message>
        <source>Garantido: verificado em todos os %1 sorteios possíveis.</source>
        <translation>Guaranteed: checked against all %1 possible draws.</translation>
    </message>
    <message>
        <source>Não garantido: %1 dos %2 sorteios em que a condição se verifica não têm o mínimo garantido, por exemplo: %3</source>
        <translation>Not guaranteed: %1 of the %2 draws that meet the condition miss the guaranteed minimum, for example: %3</translation>
    </message>
    <message>
        <source>%1 apostas guardadas em %2 boletins do concurso %3.</source>
        <translation>%1 bets saved in %2 slips of draw %3.</translation>
    </message>
    <message>
        <source>Não foi possível escrever o ficheiro %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Exportar as apostas</source>
        <translation>Export the bets</translation>
    </message>
    <message>
        <source>Ficheiros CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>O conjunto de números deve ter entre 6 e 50 números.</source>
        <translation>The pool must hold 6 to 50 numbers.</translation>
    </message>
    <message>
        <source>Os números do conjunto devem ser distintos, de 1 a 50.</source>
        <translation>The numbers of the pool must be distinct, from 1 to 50.</translation>
    </message>
    <message>
        <source>A garantia dos números deve ser &quot;t se p&quot; com 1 ≤ t ≤ p ≤ 5.</source>
        <translation>The numbers guarantee must be &quot;t if p&quot; with 1 ≤ t ≤ p ≤ 5.</translation>
    </message>
    <message>
        <source>O conjunto de estrelas deve ter entre 2 e 12 estrelas.</source>
        <translation>The Lucky Stars pool must hold 2 to 12 Lucky Stars.</translation>
    </message>
    <message>
        <source>As estrelas do conjunto devem ser distintas, de 1 a 12.</source>
        <translation>The Lucky Stars of the pool must be distinct, from 1 to 12.</translation>
    </message>
    <message>
        <source>Uma garantia das estrelas precisa de um conjunto de estrelas.</source>
        <translation>A Lucky Stars guarantee needs a pool of Lucky Stars.</translation>
    </message>
    <message>
        <source>A garantia das estrelas deve ser &quot;1 se 2&quot; ou &quot;2 se 2&quot;.</source>
        <translation>The Lucky Stars guarantee must be &quot;1 if 2&quot; or &quot;2 if 2&quot;.</translation>
    </message>
    <message>
        <source>A aposta %1 não tem cinco números distintos de 1 a 50.</source>
        <translation>Bet %1 does not hold five distinct numbers from 1 to 50.</translation>
    </message>
    <message>
        <source>A aposta %1 não tem duas estrelas distintas de 1 a 12.</source>
        <translation>Bet %1 does not hold two distinct Lucky Stars from 1 to 12.</translation>
    </message>
</context>
</TS>
