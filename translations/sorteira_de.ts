<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pt_PT">
<context>
    <name>DataBackup</name>
    <message>
        <source>%1 seria maior do que qualquer registo deste programa</source>
        <translation>%1 wäre größer als jedes Register dieses Programms</translation>
    </message>
    <message>
        <source>O ficheiro %1 não é uma cópia de segurança válida deste programa: %2.</source>
        <translation>Die Datei %1 ist keine gültige Sicherungskopie dieses Programms: %2.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser lido: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>A cópia de segurança %1 não pôde ser escrita: %2</source>
        <translation>Die Sicherungskopie %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>não começa como uma cópia de segurança</source>
        <translation>sie beginnt nicht wie eine Sicherungskopie</translation>
    </message>
    <message>
        <source>a descrição do conteúdo está danificada</source>
        <translation>die Beschreibung des Inhalts ist beschädigt</translation>
    </message>
    <message>
        <source>não contém os ficheiros de dados deste programa</source>
        <translation>sie enthält nicht die Datendateien dieses Programms</translation>
    </message>
    <message>
        <source>o ficheiro está incompleto</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>o ficheiro tem dados a mais</source>
        <translation>die Datei enthält mehr Daten als vorgesehen</translation>
    </message>
    <message>
        <source>o conteúdo de %1 não confere com a sua soma de verificação</source>
        <translation>der Inhalt von %1 stimmt nicht mit seiner Prüfsumme überein</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser escrito: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 não abre com as chaves deste programa</source>
        <translation>%1 lässt sich mit den Schlüsseln dieses Programms nicht öffnen</translation>
    </message>
    <message>
        <source>A pasta %1 não pôde ser criada.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser movido para %2.</source>
        <translation>Die Datei %1 konnte nicht nach %2 verschoben werden.</translation>
    </message>
    <message>
        <source>%1 não é um registo deste programa</source>
        <translation>%1 ist kein Register dieses Programms</translation>
    </message>
    <message>
        <source>%1 tem código que este programa não escreve (%2)</source>
        <translation>%1 enthält Code, den dieses Programm nicht schreibt (%2)</translation>
    </message>
</context>
<context>
    <name>FirstDrawDialog</name>
    <message>
        <source>Primeiro concurso</source>
        <translation>Erste Ziehung</translation>
    </message>
    <message>
        <source>O registo ainda não tem concursos. Indique o número e a data do primeiro concurso a registar.</source>
        <translation>Das Register enthält noch keine Ziehungen. Geben Sie die Nummer und das Datum der ersten Ziehung ein, die erfasst werden soll.</translation>
    </message>
    <message>
        <source>Número do concurso no ano:</source>
        <translation>Nummer der Ziehung im Jahr:</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Ziehungsdatum:</translation>
    </message>
    <message>
        <source>Concurso:</source>
        <translation>Ziehung:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>O sorteio realiza-se às terças-feiras e às sextas-feiras: escolha uma data num desses dias.</source>
        <translation>Die Ziehung findet dienstags und freitags statt: Wählen Sie ein Datum an einem dieser Tage.</translation>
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
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NumberOverview</name>
    <message>
        <source>Estatísticas dos números e estrelas</source>
        <translation>Statistik der Zahlen und Sterne</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Estrela</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Vezes</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>% sorteios</source>
        <translation>% der Ziehungen</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Desvio</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Desde a última</source>
        <translation>Seit zuletzt</translation>
    </message>
    <message>
        <source>Intervalo médio</source>
        <translation>Mittlerer Abstand</translation>
    </message>
    <message>
        <source>Maior intervalo</source>
        <translation>Längster Abstand</translation>
    </message>
    <message>
        <source>Nos últimos %1</source>
        <translation>In den letzten %1</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Pares de números mais frequentes</source>
        <translation>Häufigste Zahlenpaare</translation>
    </message>
    <message>
        <source>Pares de números menos frequentes</source>
        <translation>Seltenste Zahlenpaare</translation>
    </message>
    <message>
        <source>Pares de estrelas mais frequentes</source>
        <translation>Häufigste Sternpaare</translation>
    </message>
    <message>
        <source>Pares de estrelas menos frequentes</source>
        <translation>Seltenste Sternpaare</translation>
    </message>
    <message>
        <source>Teste do qui-quadrado</source>
        <translation>Chi-Quadrat-Test</translation>
    </message>
    <message>
        <source>Qui-quadrado</source>
        <translation>Chi-Quadrat</translation>
    </message>
    <message>
        <source>Graus de liberdade</source>
        <translation>Freiheitsgrade</translation>
    </message>
    <message>
        <source>Valor p</source>
        <translation>p-Wert</translation>
    </message>
    <message>
        <source>%1: compatível com um sorteio justo (nível de 1 %).</source>
        <translation>%1: mit einer fairen Ziehung vereinbar (Niveau 1 %).</translation>
    </message>
    <message>
        <source>%1: não compatível com um sorteio justo (nível de 1 %).</source>
        <translation>%1: nicht mit einer fairen Ziehung vereinbar (Niveau 1 %).</translation>
    </message>
    <message>
        <source>%1: sorteios insuficientes para o teste.</source>
        <translation>%1: zu wenige Ziehungen für den Test.</translation>
    </message>
    <message>
        <source>Cada sorteio é independente dos anteriores: um número que não sai há muito tempo não fica por isso mais provável.</source>
        <translation>Jede Ziehung ist von den vorigen unabhängig: Eine Zahl, die lange nicht gezogen wurde, ist deshalb nicht wahrscheinlicher.</translation>
    </message>
    <message>
        <source>%1 sorteios, de %2 a %3</source>
        <translation>%1 Ziehungen, vom %2 bis %3</translation>
    </message>
    <message>
        <source>Não há sorteios fechados e válidos no intervalo escolhido.</source>
        <translation>Im gewählten Zeitraum gibt es keine abgeschlossenen, gültigen Ziehungen.</translation>
    </message>
    <message>
        <source>Sorteios danificados deixados de fora: %1</source>
        <translation>Ausgelassene beschädigte Ziehungen: %1</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>últimos 10</source>
        <translation>letzte 10</translation>
    </message>
    <message>
        <source>últimos 25</source>
        <translation>letzte 25</translation>
    </message>
    <message>
        <source>últimos 50</source>
        <translation>letzte 50</translation>
    </message>
    <message>
        <source>últimos 100</source>
        <translation>letzte 100</translation>
    </message>
    <message>
        <source>todos</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>copiar tabela</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>imprimir</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>De:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Até:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Sorteios recentes:</source>
        <translation>Letzte Ziehungen:</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Mapa dos pares</source>
        <translation>Paarkarte</translation>
    </message>
    <message>
        <source>Vezes que saiu cada número</source>
        <translation>Wie oft jede Zahl gezogen wurde</translation>
    </message>
    <message>
        <source>Vezes que saiu cada estrela</source>
        <translation>Wie oft jeder Stern gezogen wurde</translation>
    </message>
    <message>
        <source>Mapa dos pares de números: quanto mais escura a casa, mais vezes os dois números saíram juntos.</source>
        <translation>Karte der Zahlenpaare: Je dunkler das Feld, desto öfter wurden beide Zahlen zusammen gezogen.</translation>
    </message>
    <message>
        <source>O teste compara as vezes que cada número e cada estrela saiu com as vezes esperadas num sorteio justo. Um valor p abaixo de 1 % diria que as diferenças são grandes demais para serem só acaso.</source>
        <translation>Der Test vergleicht, wie oft jede Zahl und jeder Stern gezogen wurde, mit der Anzahl, die bei einer fairen Ziehung zu erwarten ist. Ein p-Wert unter 1 % hieße, dass die Unterschiede zu groß sind, um nur Zufall zu sein.</translation>
    </message>
</context>
<context>
    <name>PendingWindow</name>
    <message>
        <source>Esta janela ainda não faz parte desta versão do programa.</source>
        <translation>Dieses Fenster ist in dieser Version des Programms noch nicht enthalten.</translation>
    </message>
</context>
<context>
    <name>PickButton</name>
    <message>
        <source>Número %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>Estrela %1</source>
        <translation>Stern %1</translation>
    </message>
</context>
<context>
    <name>RegisterCheck</name>
    <message>
        <source>sem chave (n.º %1)</source>
        <translation>ohne Kennung (Nr. %1)</translation>
    </message>
    <message>
        <source>a chave do concurso não é válida</source>
        <translation>die Kennung der Ziehung ist ungültig</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não existe</source>
        <translation>das Datum „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>a data %1 não é terça-feira nem sexta-feira</source>
        <translation>das Datum %1 ist weder ein Dienstag noch ein Freitag</translation>
    </message>
    <message>
        <source>não se sabe se o concurso está fechado</source>
        <translation>es ist nicht bekannt, ob die Ziehung abgeschlossen ist</translation>
    </message>
    <message>
        <source>os números sorteados não são cinco números diferentes de 1 a 50</source>
        <translation>die gezogenen Zahlen sind nicht fünf verschiedene Zahlen von 1 bis 50</translation>
    </message>
    <message>
        <source>as estrelas sorteadas não são duas estrelas diferentes de 1 a 12</source>
        <translation>die gezogenen Sterne sind nicht zwei verschiedene Sterne von 1 bis 12</translation>
    </message>
    <message>
        <source>o valor da linha %1 dos resultados não é uma quantia válida</source>
        <translation>der Betrag in Zeile %1 der Ergebnisse ist kein gültiger Betrag</translation>
    </message>
    <message>
        <source>o número de vencedores da linha %1 dos resultados não é um número inteiro positivo</source>
        <translation>die Anzahl der Gewinner in Zeile %1 der Ergebnisse ist keine ganze Zahl ab 0</translation>
    </message>
    <message>
        <source>o concurso está registado %1 vezes</source>
        <translation>die Ziehung ist %1-mal erfasst</translation>
    </message>
    <message>
        <source>tem %1 linhas de resultados em vez de 13</source>
        <translation>sie hat %1 Ergebniszeilen statt 13</translation>
    </message>
    <message>
        <source>os números não são números diferentes de 1 a 50</source>
        <translation>die Zahlen sind keine verschiedenen Zahlen von 1 bis 50</translation>
    </message>
    <message>
        <source>as estrelas não são estrelas diferentes de 1 a 12</source>
        <translation>die Sterne sind keine verschiedenen Sterne von 1 bis 12</translation>
    </message>
    <message>
        <source>o nome da aposta não é válido</source>
        <translation>der Name des Tipps ist ungültig</translation>
    </message>
    <message>
        <source>o código de aposta múltipla não é um número</source>
        <translation>der Code des Systemtipps ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 números e %2 estrelas não formam uma aposta</source>
        <translation>%1 Zahlen und %2 Sterne ergeben keinen Tipp</translation>
    </message>
    <message>
        <source>o código de aposta múltipla %1 não corresponde a %2 números e %3 estrelas</source>
        <translation>der Code %1 des Systemtipps passt nicht zu %2 Zahlen und %3 Sternen</translation>
    </message>
    <message>
        <source>o custo não é uma quantia válida</source>
        <translation>die Kosten sind kein gültiger Betrag</translation>
    </message>
    <message>
        <source>Concurso %1</source>
        <translation>Ziehung %1</translation>
    </message>
    <message>
        <source>… e mais %1.</source>
        <translation>… und %1 weitere.</translation>
    </message>
    <message>
        <source>Alguns dados guardados não cumprem as regras do jogo. Estes concursos e boletins são mostrados, mas não são avaliados nem contam nos prémios e gastos até serem corrigidos:</source>
        <translation>Einige gespeicherte Daten entsprechen nicht den Spielregeln. Diese Ziehungen und Spielscheine werden angezeigt, aber weder ausgewertet noch bei Gewinnen und Ausgaben mitgezählt, bis sie korrigiert sind:</translation>
    </message>
    <message>
        <source>a linha %1 dos resultados tem valor ou vencedores, e só há prémio para 2 números desde %2</source>
        <translation>Ergebniszeile %1 hat einen Betrag oder Gewinner, und 2 Zahlen allein gewinnen erst seit dem %2</translation>
    </message>
    <message>
        <source>a estrela %1 não existia a %2: as estrelas eram então de 1 a %3</source>
        <translation>den Stern %1 gab es am %2 nicht: die Sterne gingen damals von 1 bis %3</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>O ficheiro não é um relatório ou está danificado.</source>
        <translation>Die Datei ist kein Bericht oder ist beschädigt.</translation>
    </message>
    <message>
        <source>O ficheiro não é um relatório.</source>
        <translation>Die Datei ist kein Bericht.</translation>
    </message>
    <message>
        <source>O relatório foi guardado por uma versão mais recente do programa.</source>
        <translation>Der Bericht wurde von einer neueren Version des Programms gespeichert.</translation>
    </message>
    <message>
        <source>O relatório foi guardado por uma versão anterior do programa e já não pode ser aberto. Prepare-o de novo a partir dos dados.</source>
        <translation>Der Bericht wurde von einer früheren Version des Programms gespeichert und kann nicht mehr geöffnet werden. Erstellen Sie ihn erneut aus den Daten.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>O documento PDF não pôde ser escrito.</source>
        <translation>Das PDF-Dokument konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>O relatório tem colunas demais para uma folha de cálculo.</source>
        <translation>Der Bericht hat zu viele Spalten für ein Tabellenblatt.</translation>
    </message>
</context>
<context>
    <name>ResultsDownload</name>
    <message>
        <source>O endereço dos resultados &quot;%1&quot; não é um endereço válido.</source>
        <translation>Die Adresse der Ergebnisse „%1“ ist keine gültige Adresse.</translation>
    </message>
    <message>
        <source>O endereço dos resultados &quot;%1&quot; não é seguro: só são aceites endereços https.</source>
        <translation>Die Adresse der Ergebnisse „%1“ ist nicht sicher: Nur https-Adressen werden akzeptiert.</translation>
    </message>
    <message>
        <source>o ficheiro recebido não é um arquivo ZIP</source>
        <translation>die empfangene Datei ist kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>o arquivo ZIP está danificado</source>
        <translation>das ZIP-Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>o arquivo tem %1 ficheiros em vez de um só ficheiro de resultados</source>
        <translation>das Archiv enthält %1 Dateien statt einer einzigen Ergebnisdatei</translation>
    </message>
    <message>
        <source>o arquivo tem um ficheiro de nome inesperado (&quot;%1&quot;)</source>
        <translation>das Archiv enthält eine Datei mit unerwartetem Namen („%1“)</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo diz ter %2 MB, mais do que um ficheiro de resultados pode ter</source>
        <translation>die Datei %1 im Archiv gibt %2 MB an, mehr als eine Ergebnisdatei haben kann</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo não pôde ser aberto</source>
        <translation>die Datei %1 im Archiv konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo é maior do que diz ser</source>
        <translation>die Datei %1 im Archiv ist größer als angegeben</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo está danificado</source>
        <translation>die Datei %1 im Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>o arquivo tem mais de %1 MB</source>
        <translation>das Archiv ist größer als %1 MB</translation>
    </message>
    <message>
        <source>o servidor não respondeu em %1 segundos</source>
        <translation>der Server hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>o servidor respondeu com o erro %1 (%2)</source>
        <translation>der Server hat mit dem Fehler %1 (%2) geantwortet</translation>
    </message>
    <message>
        <source>a ligação caiu antes de o arquivo chegar inteiro</source>
        <translation>die Verbindung brach ab, bevor das Archiv vollständig angekommen war</translation>
    </message>
    <message>
        <source>o servidor não pôde ser contactado (%1)</source>
        <translation>der Server ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>Os resultados oficiais foram transferidos.</source>
        <translation>Die offiziellen Ergebnisse wurden heruntergeladen.</translation>
    </message>
    <message>
        <source>A transferência dos resultados foi cancelada; nada foi alterado.</source>
        <translation>Der Download der Ergebnisse wurde abgebrochen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>O arquivo de resultados não pôde ser aberto: %1. Nada foi alterado.</source>
        <translation>Das Ergebnisarchiv konnte nicht geöffnet werden: %1. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Os resultados não puderam ser transferidos: %1. Nada foi alterado.</source>
        <translation>Die Ergebnisse konnten nicht heruntergeladen werden: %1. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser lidos: %1 Nada foi alterado.</source>
        <translation>Die heruntergeladenen Ergebnisse konnten nicht gelesen werden: %1 Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser registados: %1<byte value="xd"/>Nada foi alterado.</source>
        <translation>Die heruntergeladenen Ergebnisse konnten nicht erfasst werden: %1<byte value="xd"/>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Não há resultados novos: o registo já tem todos os concursos do ficheiro oficial.</source>
        <translation>Keine neuen Ergebnisse: Das Register enthält bereits alle Ziehungen der offiziellen Datei.</translation>
    </message>
    <message>
        <source>Resultados actualizados: %1 concursos novos registados e %2 concursos fechados.</source>
        <translation>Ergebnisse aktualisiert: %1 neue Ziehungen erfasst und %2 Ziehungen abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 concursos fechados têm no ficheiro oficial valores diferentes dos registados e ficaram como estavam; &quot;Importar resultados oficiais&quot; mostra-os.</source>
        <translation>%1 abgeschlossene Ziehungen haben in der offiziellen Datei andere Werte als die erfassten und wurden nicht verändert; „Offizielle Ergebnisse importieren“ zeigt sie an.</translation>
    </message>
    <message>
        <source>Os prémios das apostas de %1 concursos não foram calculados.</source>
        <translation>Die Gewinne der Tipps von %1 Ziehungen wurden nicht berechnet.</translation>
    </message>
    <message>
        <source>%1 linhas do ficheiro oficial não puderam ser lidas.</source>
        <translation>%1 Zeilen der offiziellen Datei konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>o ficheiro recebido está vazio</source>
        <translation>die empfangene Datei ist leer</translation>
    </message>
    <message>
        <source>o arquivo ZIP recebido está vazio, sem nenhum ficheiro</source>
        <translation>das empfangene ZIP-Archiv ist leer, ohne jede Datei</translation>
    </message>
    <message>
        <source>o arquivo ZIP recebido está cortado: falta-lhe o fim</source>
        <translation>das empfangene ZIP-Archiv ist abgeschnitten: sein Ende fehlt</translation>
    </message>
    <message>
        <source>não há nenhum endereço de resultados</source>
        <translation>es gibt keine Ergebnisadresse</translation>
    </message>
    <message>
        <source>o servidor enviou a transferência para um endereço que não é seguro (%1)</source>
        <translation>der Server hat den Download an eine unsichere Adresse weitergeleitet (%1)</translation>
    </message>
    <message>
        <source>a transferência não terminou em %1 segundos</source>
        <translation>der Download wurde nicht innerhalb von %1 Sekunden fertig</translation>
    </message>
    <message>
        <source>arquivo %1: %2</source>
        <translation>Archiv %1: %2</translation>
    </message>
    <message>
        <source>Os resultados não foram transferidos: %1. Nada foi alterado.</source>
        <translation>Die Ergebnisse wurden nicht heruntergeladen: %1. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Os resultados transferidos do arquivo %1 não puderam ser lidos: %2</source>
        <translation>Die im Archiv %1 heruntergeladenen Ergebnisse konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser lidos: %1</source>
        <translation>Die heruntergeladenen Ergebnisse konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Nada foi alterado.</source>
        <translation>Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>O arquivo %1 não tem nenhum concurso.</source>
        <translation>Das Archiv %1 enthält keine Ziehung.</translation>
    </message>
    <message>
        <source>Nenhuma das %1 linhas do arquivo %2 pôde ser lida:</source>
        <translation>Keine der %1 Zeilen des Archivs %2 konnte gelesen werden:</translation>
    </message>
</context>
<context>
    <name>ResultsImport</name>
    <message>
        <source>falta a estrela %1</source>
        <translation>der Stern %1 fehlt</translation>
    </message>
    <message>
        <source>falta o número %1</source>
        <translation>die Zahl %1 fehlt</translation>
    </message>
    <message>
        <source>a estrela %1 (&quot;%2&quot;) não está entre 1 e %3</source>
        <translation>der Stern %1 („%2“) liegt nicht zwischen 1 und %3</translation>
    </message>
    <message>
        <source>o número %1 (&quot;%2&quot;) não está entre 1 e %3</source>
        <translation>die Zahl %1 („%2“) liegt nicht zwischen 1 und %3</translation>
    </message>
    <message>
        <source>estrelas repetidas</source>
        <translation>doppelte Sterne</translation>
    </message>
    <message>
        <source>números repetidos</source>
        <translation>doppelte Zahlen</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não se lê (dia/mês/ano)</source>
        <translation>das Datum „%1“ ist nicht lesbar (Tag/Monat/Jahr)</translation>
    </message>
    <message>
        <source>o dia %1 não é terça-feira nem sexta-feira</source>
        <translation>der %1 ist weder ein Dienstag noch ein Freitag</translation>
    </message>
    <message>
        <source>o número do concurso &quot;%1&quot; não condiz com a data %2 (seria o concurso %3)</source>
        <translation>die Nummer der Ziehung „%1“ passt nicht zum Datum %2 (es wäre die Ziehung %3)</translation>
    </message>
    <message>
        <source>a chave tem mais de 5 números ou 2 estrelas</source>
        <translation>die Gewinnkombination hat mehr als 5 Zahlen oder 2 Sterne</translation>
    </message>
    <message>
        <source>o número de vencedores do %1 (&quot;%2&quot;) não é um número inteiro</source>
        <translation>die Anzahl der Gewinner für den %1 („%2“) ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>o valor do %1 (&quot;%2&quot;) não é uma quantia em euros</source>
        <translation>der Betrag für den %1 („%2“) ist kein Betrag in Euro</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser aberto: %2</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>O ficheiro está vazio.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>O ficheiro não é um ficheiro de resultados oficiais: faltam as colunas %1.</source>
        <translation>Die Datei enthält keine offiziellen Ergebnisse: Es fehlen die Spalten %1.</translation>
    </message>
    <message>
        <source>o concurso %1 já vem na linha %2</source>
        <translation>die Ziehung %1 steht bereits in Zeile %2</translation>
    </message>
    <message>
        <source>A importação foi cancelada; nada foi alterado.</source>
        <translation>Der Import wurde abgebrochen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Concursos novos: %1<byte value="xd"/>Concursos actualizados: %2<byte value="xd"/>Concursos sem alterações: %3<byte value="xd"/>Linhas recusadas: %4</source>
        <translation>Neue Ziehungen: %1<byte value="xd"/>Aktualisierte Ziehungen: %2<byte value="xd"/>Unveränderte Ziehungen: %3<byte value="xd"/>Abgelehnte Zeilen: %4</translation>
    </message>
    <message>
        <source>Os prémios das apostas de %1 concursos não foram calculados.</source>
        <translation>Die Gewinne der Tipps von %1 Ziehungen wurden nicht berechnet.</translation>
    </message>
    <message>
        <source>Linha %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>… e mais %1 linhas recusadas.</source>
        <translation>… und %1 weitere abgelehnte Zeilen.</translation>
    </message>
    <message>
        <source>Guarde ou cancele primeiro a alteração em curso no registo de chaves.</source>
        <translation>Speichern oder verwerfen Sie zuerst die laufende Änderung im Register der Ziehungen.</translation>
    </message>
    <message>
        <source>o concurso %1 está registado com a data %2</source>
        <translation>die Ziehung %1 ist mit dem Datum %2 erfasst</translation>
    </message>
    <message>
        <source>o dia %1 está registado como concurso %2</source>
        <translation>der %1 ist als Ziehung %2 erfasst</translation>
    </message>
    <message>
        <source>a linha tem %1 campos e o cabeçalho tem %2</source>
        <translation>die Zeile hat %1 Felder, die Kopfzeile aber %2</translation>
    </message>
    <message>
        <source>a data %1 não é de um concurso já sorteado (o primeiro foi a %2)</source>
        <translation>das Datum %1 gehört zu keiner bereits stattgefundenen Ziehung (die erste war am %2)</translation>
    </message>
    <message>
        <source>O ficheiro %1 não existe.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 não é um ficheiro comum e não pode ser importado.</source>
        <translation>%1 ist keine gewöhnliche Datei und kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>O ficheiro %1 tem %2 MB e um ficheiro de resultados tem no máximo %3 MB.</source>
        <translation>Die Datei %1 ist %2 MB groß, eine Ergebnisdatei hat höchstens %3 MB.</translation>
    </message>
    <message>
        <source>O ficheiro %1 tem mais de %2 MB e não pode ser importado.</source>
        <translation>Die Datei %1 ist größer als %2 MB und kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser lido: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Concursos fechados mantidos como estavam, com valores diferentes no ficheiro: %1</source>
        <translation>Unverändert gelassene abgeschlossene Ziehungen mit anderen Werten in der Datei: %1</translation>
    </message>
    <message>
        <source>chave %1 → %2</source>
        <translation>Gewinnkombination %1 → %2</translation>
    </message>
    <message>
        <source>ilegível</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>%1: falta no registo</source>
        <translation>%1: fehlt im Register</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1, vencedores: %2 → %3</source>
        <translation>%1, Gewinner: %2 → %3</translation>
    </message>
    <message>
        <source>%1 linhas de resultados a mais</source>
        <translation>%1 überzählige Ergebniszeilen</translation>
    </message>
    <message>
        <source>… e mais %1 concursos.</source>
        <translation>… und %1 weitere Ziehungen.</translation>
    </message>
    <message>
        <source>O ficheiro não é um ficheiro de resultados oficiais: o cabeçalho não é texto UTF-8 nem Latin-1.</source>
        <translation>Die Datei enthält keine offiziellen Ergebnisse: Ihre Kopfzeile ist weder UTF-8- noch Latin-1-Text.</translation>
    </message>
    <message>
        <source>a estrela %1 não existia a %2: as estrelas eram então de 1 a %3</source>
        <translation>den Stern %1 gab es am %2 nicht: die Sterne gingen damals von 1 bis %3</translation>
    </message>
    <message>
        <source>o ficheiro não tem as colunas do %1.º prémio, que os concursos desde %2 têm</source>
        <translation>der Datei fehlen die Spalten des %1. Rangs, den die Ziehungen seit dem %2 haben</translation>
    </message>
    <message>
        <source>o %1 (&quot;%2&quot; vencedores, valor &quot;%3&quot;) não existia a %4: só há prémio para 2 números desde %5</source>
        <translation>den %1 („%2“ Gewinner, Betrag „%3“) gab es am %4 nicht: 2 Zahlen allein gewinnen erst seit dem %5</translation>
    </message>
    <message>
        <source>%1, linha %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>Concurso %1 (%2): %3 ganhos</source>
        <translation>Ziehung %1 (%2): %3 gewonnen</translation>
    </message>
    <message>
        <source>Concurso %1 (%2): nada ganho</source>
        <translation>Ziehung %1 (%2): nichts gewonnen</translation>
    </message>
    <message>
        <source>Prémios das suas apostas:</source>
        <translation>Gewinne Ihrer Tipps:</translation>
    </message>
</context>
<context>
    <name>SorteiraApplication</name>
    <message>
        <source>Não foi possível concluir a operação pedida.</source>
        <translation>Der angeforderte Vorgang konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Não foi possível concluir &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>O que já estava guardado não foi alterado. Pode tentar de novo; se o erro se repetir, verifique o espaço livre no disco, feche o programa e abra-o outra vez. Os pormenores técnicos estão em &quot;Mais detalhes&quot;.</source>
        <translation>Bereits gespeicherte Daten wurden nicht verändert. Sie können es erneut versuchen; tritt der Fehler wieder auf, prüfen Sie den freien Speicherplatz, schließen Sie das Programm und öffnen Sie es erneut. Die technischen Einzelheiten finden Sie unter „Weitere Details“.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>O ficheiro %1 não pôde ser guardado: %2</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Os seus dados ficam na pasta de trabalho &quot;%1&quot; e serão usados no próximo arranque.</source>
        <translation>Ihre Daten bleiben im Arbeitsordner „%1“ und werden beim nächsten Start verwendet.</translation>
    </message>
    <message>
        <source>Dados danificados</source>
        <translation>Beschädigte Daten</translation>
    </message>
    <message>
        <source>Não foi possível criar o ficheiro de bloqueio na pasta &quot;%1&quot;: %2.
O programa vai fechar.</source>
        <translation>Die Sperrdatei konnte im Ordner „%1“ nicht angelegt werden: %2.
Das Programm wird beendet.</translation>
    </message>
    <message>
        <source>A cópia de segurança foi reposta.<byte value="xd"/>Os dados que havia antes ficaram na pasta &quot;%1&quot;.</source>
        <translation>Die Sicherungskopie wurde wiederhergestellt.<byte value="xd"/>Die bisherigen Daten liegen im Ordner „%1“.</translation>
    </message>
    <message>
        <source>A última alteração dos ficheiros de dados foi interrompida antes de estar completa.<byte value="xd"/>Os dados ficam como estavam antes dela.</source>
        <translation>Die letzte Änderung der Datendateien wurde unterbrochen, bevor sie abgeschlossen war.<byte value="xd"/>Die Daten bleiben so, wie sie vor dieser Änderung waren.</translation>
    </message>
    <message>
        <source>Da última vez os ficheiros de dados não puderam ser guardados.<byte value="xd"/>Os dados dessa sessão foram recuperados da pasta de trabalho e serão guardados quando o programa fechar.</source>
        <translation>Beim letzten Mal konnten die Datendateien nicht gespeichert werden.<byte value="xd"/>Die Daten dieser Sitzung wurden aus dem Arbeitsordner wiederhergestellt und werden beim Beenden des Programms gespeichert.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Mais detalhes</source>
        <translation>Weitere Details</translation>
    </message>
</context>
<context>
    <name>TPrintAllBets</name>
    <message>
        <source>Boletim</source>
        <translation>Spielschein</translation>
    </message>
    <message>
        <source>Aposta</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Valor(€)</source>
        <translation>Einsatz (€)</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Apostas do Euromilhões</source>
        <translation>EuroMillionen-Tipps</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>de</source>
        <translation>von</translation>
    </message>
</context>
<context>
    <name>TPrintAllKeys</name>
    <message>
        <source>Sorteio n.</source>
        <translation>Ziehung Nr.</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Ziehungsdatum:</translation>
    </message>
    <message>
        <source>Números da chave:</source>
        <translation>Gewinnzahlen:</translation>
    </message>
    <message>
        <source>Estrelas da chave:</source>
        <translation>Gewinnsterne:</translation>
    </message>
    <message>
        <source>País vencedor:</source>
        <translation>Gewinnerland:</translation>
    </message>
    <message>
        <source>Prémio</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>N. de Vencedores</source>
        <translation>Anz. Gewinner</translation>
    </message>
    <message>
        <source>Valor (€)</source>
        <translation>Quote (€)</translation>
    </message>
    <message>
        <source>Chaves do Euromilhões</source>
        <translation>EuroMillionen-Ziehungen</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>de</source>
        <translation>von</translation>
    </message>
</context>
<context>
    <name>TPrintBet</name>
    <message>
        <source>Boletim</source>
        <translation>Spielschein</translation>
    </message>
    <message>
        <source>Aposta</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Valor(€)</source>
        <translation>Einsatz (€)</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Apostas do Euromilhões</source>
        <translation>EuroMillionen-Tipps</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>de</source>
        <translation>von</translation>
    </message>
</context>
<context>
    <name>TPrintKeys</name>
    <message>
        <source>Sorteio n.</source>
        <translation>Ziehung Nr.</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Ziehungsdatum:</translation>
    </message>
    <message>
        <source>Números da chave:</source>
        <translation>Gewinnzahlen:</translation>
    </message>
    <message>
        <source>Estrelas da chave:</source>
        <translation>Gewinnsterne:</translation>
    </message>
    <message>
        <source>País vencedor:</source>
        <translation>Gewinnerland:</translation>
    </message>
    <message>
        <source>Prémio</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>N. de Vencedores</source>
        <translation>Anz. Gewinner</translation>
    </message>
    <message>
        <source>Valor (€)</source>
        <translation>Quote (€)</translation>
    </message>
    <message>
        <source>Chaves do Euromilhões</source>
        <translation>EuroMillionen-Ziehungen</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>de</source>
        <translation>von</translation>
    </message>
</context>
<context>
    <name>TPrintStatistics</name>
    <message>
        <source>Página</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>de</source>
        <translation>von</translation>
    </message>
</context>
<context>
    <name>TViewRel</name>
    <message>
        <source>Relatórios guardados (*.qrp *.QRP)</source>
        <translation>Gespeicherte Berichte (*.qrp *.QRP)</translation>
    </message>
    <message>
        <source>Abrir um relatório guardado</source>
        <translation>Gespeicherten Bericht öffnen</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>de</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Ficheiros QuickRep (*.qrp)|*.qrp</source>
        <translation>QuickRep-Dateien (*.qrp)|*.qrp</translation>
    </message>
    <message>
        <source>Ficheiros Adobe PDF(*.pdf)|*.pdf</source>
        <translation>Adobe-PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Ficheiros Microsoft Excel(*.xls)|*.xls</source>
        <translation>Microsoft-Excel-Dateien (*.xls)|*.xls</translation>
    </message>
    <message>
        <source>Ficheiros HTML(*.html)|*.html</source>
        <translation>HTML-Dateien (*.html)|*.html</translation>
    </message>
    <message>
        <source>Ficheiros TXT(*.txt)|*.txt</source>
        <translation>TXT-Dateien (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Selecção da página: de 1 até</source>
        <translation>Seitenauswahl: 1 bis</translation>
    </message>
    <message>
        <source>Digite o número da página:</source>
        <translation>Geben Sie die Seitenzahl ein:</translation>
    </message>
    <message>
        <source>Guardar como</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Sem resultados.</source>
        <translation>Keine Treffer.</translation>
    </message>
    <message>
        <source>O ficheiro não existe.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Sem título</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Pré-visualizar o relatório</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>imprimir|imprime o relatório</source>
        <translation>Drucken|Druckt den Bericht</translation>
    </message>
    <message>
        <source>abrir(QRP)|abre um relatório no formato quick report (qrp)</source>
        <translation>Öffnen(QRP)|Öffnet einen Bericht im Format Quick Report (qrp)</translation>
    </message>
    <message>
        <source>guardar(QRP)|guardar no formato quick report (qrp)</source>
        <translation>Speichern(QRP)|Speichern im Format Quick Report (qrp)</translation>
    </message>
    <message>
        <source>guardar(PDF)|guardar no formato acrobat reader (pdf)</source>
        <translation>Speichern(PDF)|Speichern im Format Acrobat Reader (pdf)</translation>
    </message>
    <message>
        <source>guardar(XLS)|guardar no formato Microsoft Excel (xls)</source>
        <translation>Speichern(XLS)|Speichern im Format Microsoft Excel (xls)</translation>
    </message>
    <message>
        <source>guardar(HTML)|guardar no formato html</source>
        <translation>Speichern(HTML)|Speichern im HTML-Format</translation>
    </message>
    <message>
        <source>guardar(TXT)|guardar no formato txt</source>
        <translation>Speichern(TXT)|Speichern im TXT-Format</translation>
    </message>
    <message>
        <source>primeira página|ir para a primeira página</source>
        <translation>Erste Seite|Zur ersten Seite gehen</translation>
    </message>
    <message>
        <source>página anterior|ir para a página anterior</source>
        <translation>Vorherige Seite|Zur vorherigen Seite gehen</translation>
    </message>
    <message>
        <source>página seguinte|ir para a página seguinte</source>
        <translation>Nächste Seite|Zur nächsten Seite gehen</translation>
    </message>
    <message>
        <source>última página|ir para a última página</source>
        <translation>Letzte Seite|Zur letzten Seite gehen</translation>
    </message>
    <message>
        <source>miniaturas|esconder ou mostrar miniaturas</source>
        <translation>Miniaturen|Miniaturen aus- oder einblenden</translation>
    </message>
    <message>
        <source>ir para|procurar outra página</source>
        <translation>Gehe zu|Zu einer anderen Seite springen</translation>
    </message>
    <message>
        <source>altura|mostra a página em altura</source>
        <translation>Höhe|Zeigt die ganze Seitenhöhe</translation>
    </message>
    <message>
        <source>largura|mostra a página à largura</source>
        <translation>Breite|Zeigt die Seite in voller Breite</translation>
    </message>
    <message>
        <source>100%|zoom a 100%</source>
        <translation>100%|Zoom auf 100%</translation>
    </message>
    <message>
        <source>zoom(-)|diminui o zoom da página</source>
        <translation>Zoom(-)|Verkleinert die Ansicht der Seite</translation>
    </message>
    <message>
        <source>zoom(+)|aumenta o zoom da página</source>
        <translation>Zoom(+)|Vergrößert die Ansicht der Seite</translation>
    </message>
    <message>
        <source>procurar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>sair|fechar esta janela</source>
        <translation>Beenden|Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>Digite o texto: </source>
        <translation>Geben Sie den Text ein: </translation>
    </message>
    <message>
        <source>Procurar texto</source>
        <translation>Text suchen</translation>
    </message>
    <message>
        <source>O ficheiro %1 não foi escrito: %2</source>
        <translation>Die Datei %1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>O relatório %1 não pode ser aberto: %2</source>
        <translation>Der Bericht %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>TdlgAbout</name>
    <message>
        <source>Versão</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Leia-me</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Versionsgeschichte</translation>
    </message>
    <message>
        <source>Agradecimentos</source>
        <translation>Danksagung</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Acerca do programa</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Informação sobre Sorteira</source>
        <translation>Informationen über Sorteira</translation>
    </message>
    <message>
        <source>Um programa para jogadores do EuroMilhões.
© 2026 A equipa do Sorteira. Todos os direitos reservados.</source>
        <translation>Ein Programm für EuroMillionen-Spieler.
© 2026 Das Sorteira-Team. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>TdlgBets</name>
    <message>
        <source>Apostas</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Einsatz:</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Quer eliminar</source>
        <translation>Wirklich löschen:</translation>
    </message>
    <message>
        <source>Valor das Apostas:</source>
        <translation>Spieleinsatz:</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>O boletim vai ter o nome:</source>
        <translation>Der Spielschein erhält den Namen:</translation>
    </message>
    <message>
        <source>Seleccione, no máximo, 11 números.</source>
        <translation>Wählen Sie höchstens 11 Zahlen.</translation>
    </message>
    <message>
        <source>Com 11 números, seleccione 2 estrelas.</source>
        <translation>Wählen Sie bei 11 Zahlen 2 Sterne.</translation>
    </message>
    <message>
        <source>Com 10 números, seleccione 3 estrelas.</source>
        <translation>Wählen Sie bei 10 Zahlen 3 Sterne.</translation>
    </message>
    <message>
        <source>Com 9 números, seleccione 4 estrelas.</source>
        <translation>Wählen Sie bei 9 Zahlen 4 Sterne.</translation>
    </message>
    <message>
        <source>Com 8 números, seleccione 5 estrelas.</source>
        <translation>Wählen Sie bei 8 Zahlen 5 Sterne.</translation>
    </message>
    <message>
        <source>Com 7 números, seleccione 9 estrelas.</source>
        <translation>Wählen Sie bei 7 Zahlen 9 Sterne.</translation>
    </message>
    <message>
        <source>As apostas múltiplas só são aceites na 1ª coluna.</source>
        <translation>Systemtipps sind nur in der 1. Spalte erlaubt.</translation>
    </message>
    <message>
        <source>A 1ª aposta não está completa.</source>
        <translation>Der 1. Tipp ist unvollständig.</translation>
    </message>
    <message>
        <source>A 2ª aposta não está completa.</source>
        <translation>Der 2. Tipp ist unvollständig.</translation>
    </message>
    <message>
        <source>A 3ª aposta não está completa.</source>
        <translation>Der 3. Tipp ist unvollständig.</translation>
    </message>
    <message>
        <source>A 4ª aposta não está completa.</source>
        <translation>Der 4. Tipp ist unvollständig.</translation>
    </message>
    <message>
        <source>[seleccionar]</source>
        <translation>[wählen]</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>Die Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>Jetzt speichern?</translation>
    </message>
    <message>
        <source>1 APOSTA</source>
        <translation>1 TIPP</translation>
    </message>
    <message>
        <source>2 APOSTAS</source>
        <translation>2 TIPPS</translation>
    </message>
    <message>
        <source>3 APOSTAS</source>
        <translation>3 TIPPS</translation>
    </message>
    <message>
        <source>4 APOSTAS</source>
        <translation>4 TIPPS</translation>
    </message>
    <message>
        <source>5 APOSTAS</source>
        <translation>5 TIPPS</translation>
    </message>
    <message>
        <source>Múltiplas</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Simples</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>novo boletim</source>
        <translation>Neuer Spielschein</translation>
    </message>
    <message>
        <source>guardar alterações</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>cancelar alterações</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>eliminar boletim</source>
        <translation>Spielschein löschen</translation>
    </message>
    <message>
        <source>imprimir boletim</source>
        <translation>Spielschein drucken</translation>
    </message>
    <message>
        <source>imprimir todos os boletins</source>
        <translation>Alle Spielscheine drucken</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Gerar Apostas</source>
        <translation>Quicktipps erzeugen</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Concurso:</source>
        <translation>Ziehung:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Boletim:</source>
        <translation>Spielschein:</translation>
    </message>
    <message>
        <source>clique para mostrar as apostas dos boletins</source>
        <translation>Klicken, um die Tipps der Spielscheine anzuzeigen</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Zahlen</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Sterne</translation>
    </message>
    <message>
        <source>Tipo de Apostas:</source>
        <translation>Spielart:</translation>
    </message>
    <message>
        <source>Seja responsável, aposte com moderação!</source>
        <translation>Spielen Sie verantwortungsvoll!</translation>
    </message>
    <message>
        <source>Apostas Aleatórias:</source>
        <translation>Quicktipp:</translation>
    </message>
    <message>
        <source>Apostas simples aleatórias</source>
        <translation>Quicktipps</translation>
    </message>
    <message>
        <source>Aposta múltipla aleatória</source>
        <translation>System-Quicktipp</translation>
    </message>
    <message>
        <source>%1 N + %2 E</source>
        <translation>%1 Z + %2 S</translation>
    </message>
    <message>
        <source>Aposta %1</source>
        <translation>Tipp %1</translation>
    </message>
    <message>
        <source>1 Aposta</source>
        <translation>1 Tipp</translation>
    </message>
</context>
<context>
    <name>TdlgKeys</name>
    <message>
        <source>O concurso %1 de %2 não pode ser registado: a data tem de ser uma terça-feira ou sexta-feira e a chave da forma número/ano.</source>
        <translation>Die Ziehung %1 vom %2 kann nicht erfasst werden: Das Datum muss ein Dienstag oder Freitag sein und die Kennung die Form Nummer/Jahr haben.</translation>
    </message>
    <message>
        <source>e o seu boletim</source>
        <translation>und ihren Spielschein</translation>
    </message>
    <message>
        <source>e os seus %1 boletins</source>
        <translation>und ihre %1 Spielscheine</translation>
    </message>
    <message>
        <source>Falta o ficheiro Tavorin.DLL no computador.</source>
        <translation>Die Datei Tavorin.DLL fehlt auf dem Computer.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Foi registado o Concurso com o número</source>
        <translation>Erfasst wurde die Ziehung mit der Nummer</translation>
    </message>
    <message>
        <source>Depois do sorteio, insira os números e estrelas e os resultados oficiais do concurso.</source>
        <translation>Geben Sie nach der Ziehung die Zahlen, die Sterne und die offiziellen Ergebnisse ein.</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Quer eliminar</source>
        <translation>Wirklich löschen:</translation>
    </message>
    <message>
        <source>Registar o concurso</source>
        <translation>Neue Ziehung erfassen:</translation>
    </message>
    <message>
        <source>Quer imprimir também os resultados?</source>
        <translation>Auch die Ergebnisse drucken?</translation>
    </message>
    <message>
        <source>A chave tem 5 números e 2 estrelas.</source>
        <translation>Die Gewinnkombination hat 5 Zahlen und 2 Sterne.</translation>
    </message>
    <message>
        <source>Semana</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Actualização em curso, aguarde por favor...</source>
        <translation>Aktualisierung läuft, bitte warten …</translation>
    </message>
    <message>
        <source>Concurso n.</source>
        <translation>Ziehung Nr.</translation>
    </message>
    <message>
        <source>Boletim  -  Aposta  -  Prémio  -  Valor</source>
        <translation>Spielschein  -  Tipp  -  Gewinnrang  -  Betrag</translation>
    </message>
    <message>
        <source>Total de Prémios ------&gt;</source>
        <translation>Gewinne gesamt ------&gt;</translation>
    </message>
    <message>
        <source>O sorteio ainda não foi registado.</source>
        <translation>Die Ziehung wurde noch nicht erfasst.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>Die Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>Jetzt speichern?</translation>
    </message>
    <message>
        <source>Apostas do concurso n.</source>
        <translation>Tipps der Ziehung Nr.</translation>
    </message>
    <message>
        <source>https://www.euro-millions.com/results/</source>
        <translation>https://www.euro-millions.com/results/</translation>
    </message>
    <message>
        <source>Os dados deste concurso estão danificados:</source>
        <translation>Die Daten dieser Ziehung sind beschädigt:</translation>
    </message>
    <message>
        <source>Aposta danificada: %1</source>
        <translation>Beschädigter Tipp: %1</translation>
    </message>
    <message>
        <source>os prémios não cabem numa quantia</source>
        <translation>die Gewinne übersteigen den größten darstellbaren Betrag</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>registar novo concurso</source>
        <translation>Neue Ziehung erfassen</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>eliminar chave</source>
        <translation>Ziehung löschen</translation>
    </message>
    <message>
        <source>imprimir a chave</source>
        <translation>Ziehung drucken</translation>
    </message>
    <message>
        <source>imprimir todas as chaves</source>
        <translation>Alle Ziehungen drucken</translation>
    </message>
    <message>
        <source>pesquisa de chave</source>
        <translation>Kombination suchen</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>seleccione o sorteio</source>
        <translation>Ziehung auswählen</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Ziehungsdatum:</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Zahlen</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Sterne</translation>
    </message>
    <message>
        <source>Boletim</source>
        <translation>Spielschein</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Resultados oficiais do sorteio:</source>
        <translation>Gewinnzahlen und Quoten:</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Gewinnrang</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Vencedores</source>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>País vencedor do 1. prémio deste concurso:</source>
        <translation>Jackpot geknackt in:</translation>
    </message>
    <message>
        <source>Lista de prémios do concurso:</source>
        <translation>Gewinne in dieser Ziehung:</translation>
    </message>
    <message>
        <source>Não existe nenhum concurso com a chave %1.</source>
        <translation>Es gibt keine Ziehung mit der Kennung %1.</translation>
    </message>
    <message>
        <source>O valor do %1 não foi aceite: &quot;%2&quot;.</source>
        <translation>Der Betrag für den %1 wurde nicht angenommen: „%2“.</translation>
    </message>
    <message>
        <source>Escreva só algarismos, sem separador de milhares, com até 4 casas decimais depois de &quot;%1&quot; (por exemplo %2).</source>
        <translation>Geben Sie nur Ziffern ein, ohne Tausendertrennzeichen, mit höchstens 4 Nachkommastellen nach „%1“ (zum Beispiel %2).</translation>
    </message>
    <message>
        <source>O número de vencedores do %1 não foi aceite: &quot;%2&quot;.</source>
        <translation>Die Anzahl der Gewinner für den %1 wurde nicht angenommen: „%2“.</translation>
    </message>
    <message>
        <source>Escreva um número inteiro de 0 a %1, só com algarismos.</source>
        <translation>Geben Sie eine ganze Zahl von 0 bis %1 ein, nur mit Ziffern.</translation>
    </message>
    <message>
        <source>domingo</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>segunda-feira</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>terça-feira</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>quarta-feira</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>quinta-feira</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>sexta-feira</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>sábado</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation>1. Rang</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation>5 Zahlen und 2 Sterne</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation>2. Rang</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation>5 Zahlen und 1 Stern</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation>3. Rang</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation>5 Zahlen</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation>4. Rang</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation>4 Zahlen und 2 Sterne</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation>5. Rang</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation>4 Zahlen und 1 Stern</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation>6. Rang</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation>3 Zahlen und 2 Sterne</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation>7. Rang</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation>4 Zahlen</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation>8. Rang</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation>2 Zahlen und 2 Sterne</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation>9. Rang</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation>3 Zahlen und 1 Stern</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation>10. Rang</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation>3 Zahlen</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation>11. Rang</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation>1 Zahl und 2 Sterne</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation>12. Rang</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation>2 Zahlen und 1 Stern</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation>13. Rang</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation>2 Zahlen</translation>
    </message>
    <message>
        <source>Sem prémio</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>Importar resultados oficiais</source>
        <translation>Offizielle Ergebnisse importieren</translation>
    </message>
    <message>
        <source>Resultados oficiais (*.csv);;Todos os ficheiros (*)</source>
        <translation>Offizielle Ergebnisse (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Importar resultados oficiais…</source>
        <translation>Offizielle Ergebnisse importieren…</translation>
    </message>
    <message>
        <source>A importar resultados oficiais…</source>
        <translation>Offizielle Ergebnisse werden importiert…</translation>
    </message>
    <message>
        <source>O concurso %1 já está registado; verifique a data do concurso mais recente.</source>
        <translation>Die Ziehung %1 ist bereits erfasst; prüfen Sie das Datum der letzten Ziehung.</translation>
    </message>
    <message>
        <source>O dia %1 já está registado como concurso %2; verifique a data do concurso mais recente.</source>
        <translation>Der %1 ist bereits als Ziehung %2 erfasst; prüfen Sie das Datum der letzten Ziehung.</translation>
    </message>
    <message>
        <source>Actualizar resultados</source>
        <translation>Ergebnisse aktualisieren</translation>
    </message>
    <message>
        <source>transfere os resultados oficiais mais recentes e regista os concursos novos</source>
        <translation>Lädt die neuesten offiziellen Ergebnisse herunter und erfasst die neuen Ziehungen</translation>
    </message>
    <message numerus="yes">
        <source>O ficheiro tem valores diferentes dos registados para %n concurso(s) fechado(s):</source>
        <translation>
            <numerusform>Die Datei enthält für %n abgeschlossene Ziehung andere Werte als die erfassten:</numerusform>
            <numerusform>Die Datei enthält für %n abgeschlossene Ziehungen andere Werte als die erfassten:</numerusform>
        </translation>
    </message>
    <message>
        <source>Substituir os valores registados pelos do ficheiro? Com &quot;Não&quot; os concursos fechados ficam como estão e o resto é importado.</source>
        <translation>Die erfassten Werte durch die der Datei ersetzen? Bei „Nein“ bleiben die abgeschlossenen Ziehungen unverändert und der Rest wird importiert.</translation>
    </message>
    <message>
        <source>A transferir os resultados oficiais…</source>
        <translation>Offizielle Ergebnisse werden heruntergeladen…</translation>
    </message>
    <message>
        <source>A registar os resultados oficiais…</source>
        <translation>Offizielle Ergebnisse werden erfasst…</translation>
    </message>
    <message>
        <source>A transferir os resultados oficiais: arquivo %1 de %2 (%3)…</source>
        <translation>Die offiziellen Ergebnisse werden heruntergeladen: Archiv %1 von %2 (%3)…</translation>
    </message>
    <message>
        <source>Resultados oficiais registados</source>
        <translation>Offizielle Ergebnisse erfasst</translation>
    </message>
</context>
<context>
    <name>TdlgMSN</name>
    <message>
        <source>Actualização</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Por favor, aguarde ...</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Este processo pode ser demorado.</source>
        <translation>Dieser Vorgang kann eine Weile dauern.</translation>
    </message>
</context>
<context>
    <name>TdlgMain</name>
    <message>
        <source>Sorteira - Registo de Apostas</source>
        <translation>Sorteira - Tipps erfassen</translation>
    </message>
    <message>
        <source>Sorteira - Registo de Chaves</source>
        <translation>Sorteira - Ziehungen erfassen</translation>
    </message>
    <message>
        <source>Sorteira - O programa</source>
        <translation>Sorteira - Das Programm</translation>
    </message>
    <message>
        <source>Sorteira - Acerca do programa</source>
        <translation>Sorteira - Über das Programm</translation>
    </message>
    <message>
        <source>Sorteira - Prémios ganhos</source>
        <translation>Sorteira - Gewinne</translation>
    </message>
    <message>
        <source>Sorteira - Estatísticas das apostas e dos sorteios</source>
        <translation>Sorteira - Statistik der Tipps und Ziehungen</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>Die Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>Jetzt speichern?</translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation>1. Rang</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation>2. Rang</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation>3. Rang</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation>4. Rang</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation>5. Rang</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation>6. Rang</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation>7. Rang</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation>8. Rang</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation>9. Rang</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation>10. Rang</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation>11. Rang</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation>12. Rang</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation>13. Rang</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation>5 Zahlen und 2 Sterne</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation>5 Zahlen und 1 Stern</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation>5 Zahlen</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation>4 Zahlen und 2 Sterne</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation>4 Zahlen und 1 Stern</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation>3 Zahlen und 2 Sterne</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation>4 Zahlen</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation>2 Zahlen und 2 Sterne</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation>3 Zahlen und 1 Stern</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation>3 Zahlen</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation>1 Zahl und 2 Sterne</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation>2 Zahlen und 1 Stern</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation>2 Zahlen</translation>
    </message>
    <message>
        <source>[não atribuído]</source>
        <translation>[nicht zugewiesen]</translation>
    </message>
    <message>
        <source>Áustria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Bélgica</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Espanha</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>França</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Irlanda</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Luxemburgo</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Reino Unido</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>Suíça</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Actualização</source>
        <translation>Aktualisierung</translation>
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
        <translation>Mär</translation>
    </message>
    <message>
        <source>Abr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Mai</translation>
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
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dez</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-portugues.exe&apos;&apos; no computador.</source>
        <translation>Die Datei &apos;&apos;video-portugues.exe&apos;&apos; fehlt auf dem Computer.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-english.exe&apos;&apos; no computador.</source>
        <translation>Die Datei &apos;&apos;video-english.exe&apos;&apos; fehlt auf dem Computer.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-espanhol.exe&apos;&apos; no computador.</source>
        <translation>Die Datei &apos;&apos;video-espanhol.exe&apos;&apos; fehlt auf dem Computer.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-français.exe&apos;&apos; no computador.</source>
        <translation>Die Datei &apos;&apos;video-français.exe&apos;&apos; fehlt auf dem Computer.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-deutsch.exe&apos;&apos; no computador.</source>
        <translation>Die Datei &apos;&apos;video-deutsch.exe&apos;&apos; fehlt auf dem Computer.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-italiano.exe&apos;&apos; no computador.</source>
        <translation>Die Datei &apos;&apos;video-italiano.exe&apos;&apos; fehlt auf dem Computer.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão.</source>
        <translation>Eine neue Version ist verfügbar.</translation>
    </message>
    <message>
        <source>Actualizar agora?</source>
        <translation>Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Actualizações</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Não existe nova versão.</source>
        <translation>Es gibt keine neue Version.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Das Programm ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Euromilhões...?</source>
        <translation>EuroMillionen …?</translation>
    </message>
    <message>
        <source>Registo de Apostas</source>
        <translation>Tipps erfassen</translation>
    </message>
    <message>
        <source>Registo de Chaves</source>
        <translation>Ziehungen erfassen</translation>
    </message>
    <message>
        <source>Prémios ganhos</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Acerca do programa</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Dicas &amp;&amp; Truques...</source>
        <translation>Hinweise &amp;&amp; Tricks …</translation>
    </message>
    <message>
        <source>Ver Estatísticas</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Introdução</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>APOSTAS</source>
        <translation>TIPPS</translation>
    </message>
    <message>
        <source>CONCURSOS</source>
        <translation>ZIEHUNGEN</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Fechar o programa</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Mudar o idioma fecha o programa e abre-o de novo no idioma escolhido.</source>
        <translation>Beim Wechsel der Sprache wird das Programm geschlossen und in der gewählten Sprache neu geöffnet.</translation>
    </message>
    <message>
        <source>Mudar agora?</source>
        <translation>Jetzt wechseln?</translation>
    </message>
    <message>
        <source>Exportar dados</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>Cópia de segurança</source>
        <translation>Sicherungskopie</translation>
    </message>
    <message>
        <source>Cópias de segurança (*.sorteira-backup)</source>
        <translation>Sicherungskopien (*.sorteira-backup)</translation>
    </message>
    <message>
        <source>Repor cópia de segurança</source>
        <translation>Sicherungskopie wiederherstellen</translation>
    </message>
    <message>
        <source>Cópias de segurança (*.sorteira-backup);;Todos os ficheiros (*)</source>
        <translation>Sicherungskopien (*.sorteira-backup);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Importar resultados oficiais…</source>
        <translation>Offizielle Ergebnisse importieren…</translation>
    </message>
    <message>
        <source>Exportar dados…</source>
        <translation>Daten exportieren…</translation>
    </message>
    <message>
        <source>Cópia de segurança…</source>
        <translation>Sicherungskopie erstellen…</translation>
    </message>
    <message>
        <source>Repor cópia de segurança…</source>
        <translation>Sicherungskopie wiederherstellen…</translation>
    </message>
    <message>
        <source>A pasta %1 já tem os ficheiros %2.<byte value="xd"/>Quer substituí-los?</source>
        <translation>Der Ordner %1 enthält bereits die Dateien %2.<byte value="xd"/>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Os dados foram exportados para a pasta %1.</source>
        <translation>Die Daten wurden in den Ordner %1 exportiert.</translation>
    </message>
    <message>
        <source>A cópia de segurança foi guardada em %1.</source>
        <translation>Die Sicherungskopie wurde unter %1 gespeichert.</translation>
    </message>
    <message>
        <source>Repor a cópia de segurança de %1 (versão %2 do programa)?</source>
        <translation>Die Sicherungskopie vom %1 (Programmversion %2) wiederherstellen?</translation>
    </message>
    <message>
        <source>Os dados actuais são postos de lado numa pasta do programa, e o programa recomeça com os dados da cópia.</source>
        <translation>Die aktuellen Daten werden in einem Ordner des Programms aufbewahrt, und das Programm startet neu mit den Daten der Sicherungskopie.</translation>
    </message>
    <message>
        <source>A cópia de segurança será reposta quando o programa recomeçar.</source>
        <translation>Die Sicherungskopie wird beim Neustart des Programms wiederhergestellt.</translation>
    </message>
    <message>
        <source>Fechar o programa e instalar a nova versão agora?</source>
        <translation>Programm jetzt schließen und die neue Version installieren?</translation>
    </message>
    <message>
        <source>O ficheiro da nova versão foi alterado depois de transferido e foi apagado.</source>
        <translation>Die Datei der neuen Version wurde nach dem Herunterladen verändert und deshalb gelöscht.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o instalador %1. Pode instalá-lo mais tarde a partir da pasta do programa.</source>
        <translation>Das Installationsprogramm %1 konnte nicht geöffnet werden. Sie können es später aus dem Programmordner installieren.</translation>
    </message>
    <message>
        <source>Actualizar resultados</source>
        <translation>Ergebnisse aktualisieren</translation>
    </message>
    <message>
        <source>A janela aberta a partir da janela de trabalho ainda está aberta. Feche-a primeiro e depois escolha outra vez.</source>
        <translation>Ein aus dem Arbeitsfenster geöffnetes Fenster ist noch offen. Schließen Sie es zuerst und wählen Sie dann erneut.</translation>
    </message>
    <message>
        <source>Resultados oficiais registados</source>
        <translation>Offizielle Ergebnisse erfasst</translation>
    </message>
    <message>
        <source>&amp;Ficheiro</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Vídeo de Ajuda</source>
        <translation>&amp;Hilfevideo</translation>
    </message>
</context>
<context>
    <name>TdlgPrizes</name>
    <message>
        <source>Semana</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Introduza valores entre 1 e 53.</source>
        <translation>Geben Sie Werte zwischen 1 und 53 ein.</translation>
    </message>
    <message>
        <source>A 1. semana não pode ser posterior à 2. semana.</source>
        <translation>Die 1. Woche darf nicht nach der 2. Woche liegen.</translation>
    </message>
    <message>
        <source>--&gt; Total =</source>
        <translation>--&gt; Gesamt =</translation>
    </message>
    <message>
        <source>Evolução dos prémios no Ano de</source>
        <translation>Gewinne im Jahr</translation>
    </message>
    <message>
        <source>Ver gráfico das semanas</source>
        <translation>Wochendiagramm anzeigen</translation>
    </message>
    <message>
        <source>Datas ou Semanas</source>
        <translation>Daten oder Wochen</translation>
    </message>
    <message>
        <source>Anos e Meses</source>
        <translation>Jahre und Monate</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Seleccione a data</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Mês Anterior</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Mês Seguinte</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Ano Anterior</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Ano Seguinte</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>Gastos</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Euromilhões - Terça:</source>
        <translation>Dienstag:</translation>
    </message>
    <message>
        <source>Euromilhões - Sexta:</source>
        <translation>Freitag:</translation>
    </message>
    <message>
        <source>Total de Prémios:</source>
        <translation>Gewinne gesamt:</translation>
    </message>
    <message>
        <source>Total de Gastos:</source>
        <translation>Ausgaben gesamt:</translation>
    </message>
    <message>
        <source>Seleccione sempre o dia do último concurso da semana - Sexta-Feira.</source>
        <translation>Wählen Sie immer den Tag der letzten Ziehung der Woche: Freitag.</translation>
    </message>
    <message>
        <source>[seleccione o ano]</source>
        <translation>[Jahr wählen]</translation>
    </message>
    <message>
        <source>da semana</source>
        <translation>von Woche</translation>
    </message>
    <message>
        <source>até à semana</source>
        <translation>bis Woche</translation>
    </message>
    <message>
        <source>Comparação de prémios e gastos nas semanas indicadas</source>
        <translation>Gewinne und Ausgaben der gewählten Wochen</translation>
    </message>
    <message>
        <source>Semanas</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Valor (em €)</source>
        <translation>Betrag (€)</translation>
    </message>
    <message>
        <source>Resumo do mês:</source>
        <translation>Monatsübersicht:</translation>
    </message>
    <message>
        <source>Evolução dos prémios no Ano</source>
        <translation>Gewinne im Jahr</translation>
    </message>
    <message>
        <source>Meses</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Janeiro</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Fevereiro</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>Março</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Abril</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Maio</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Junho</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Julho</source>
        <translation>Juli</translation>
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
        <translation>Oktober</translation>
    </message>
    <message>
        <source>Novembro</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezembro</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>TdlgSearch</name>
    <message>
        <source>Atenção</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Pesquisa em curso, aguarde por favor...</source>
        <translation>Suche läuft, bitte warten …</translation>
    </message>
    <message>
        <source>NÚMERO</source>
        <translation>LFD. NR.</translation>
    </message>
    <message>
        <source>CONCURSO</source>
        <translation>ZIEHUNG</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>ACERTOS</source>
        <translation>TREFFER</translation>
    </message>
    <message>
        <source>PRÉMIO</source>
        <translation>RANG</translation>
    </message>
    <message>
        <source>VALOR</source>
        <translation>BETRAG</translation>
    </message>
    <message>
        <source>1. PRÉMIO</source>
        <translation>1. PREIS</translation>
    </message>
    <message>
        <source>Pesquisa de chave</source>
        <translation>Kombinationssuche</translation>
    </message>
    <message>
        <source>Verificar prémios</source>
        <translation>Gewinne prüfen</translation>
    </message>
    <message>
        <source>Clique em 5 números e 2 estrelas e verifique se essa combinação já foi premiada.</source>
        <translation>Klicken Sie 5 Zahlen und 2 Sterne an: Hat diese Kombination schon gewonnen?</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Zahlen</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Sterne</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Lista de prémios encontrados nos sorteios:</source>
        <translation>Gefundene Gewinne:</translation>
    </message>
    <message>
        <source>5A + 2E</source>
        <translation>5Z + 2S</translation>
    </message>
    <message>
        <source>5A + 1E</source>
        <translation>5Z + 1S</translation>
    </message>
    <message>
        <source>5A + 0E</source>
        <translation>5Z + 0S</translation>
    </message>
    <message>
        <source>4A + 2E</source>
        <translation>4Z + 2S</translation>
    </message>
    <message>
        <source>4A + 1E</source>
        <translation>4Z + 1S</translation>
    </message>
    <message>
        <source>3A + 2E</source>
        <translation>3Z + 2S</translation>
    </message>
    <message>
        <source>4A + 0E</source>
        <translation>4Z + 0S</translation>
    </message>
    <message>
        <source>2A + 2E</source>
        <translation>2Z + 2S</translation>
    </message>
    <message>
        <source>3A + 1E</source>
        <translation>3Z + 1S</translation>
    </message>
    <message>
        <source>3A + 0E</source>
        <translation>3Z + 0S</translation>
    </message>
    <message>
        <source>1A + 2E</source>
        <translation>1Z + 2S</translation>
    </message>
    <message>
        <source>2A + 1E</source>
        <translation>2Z + 1S</translation>
    </message>
    <message>
        <source>2A + 0E</source>
        <translation>2Z + 0S</translation>
    </message>
</context>
<context>
    <name>TdlgSplash</name>
    <message>
        <source>A iniciar, por favor aguarde ...</source>
        <translation>Wird gestartet, bitte warten …</translation>
    </message>
</context>
<context>
    <name>TdlgStatistics</name>
    <message>
        <source>Frequência</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Frequência como número</source>
        <translation>Häufigkeit als Zahl</translation>
    </message>
    <message>
        <source>Frequência como estrela</source>
        <translation>Häufigkeit als Stern</translation>
    </message>
    <message>
        <source>como número:</source>
        <translation>als Zahl:</translation>
    </message>
    <message>
        <source>como estrela:</source>
        <translation>als Stern:</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Chaves</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Países Vencedores</source>
        <translation>Gewinnerländer</translation>
    </message>
    <message>
        <source>Clique no número:</source>
        <translation>Klicken Sie auf die Zahl:</translation>
    </message>
    <message>
        <source>Estatísticas do número seleccionado:</source>
        <translation>Statistik der ausgewählten Zahl:</translation>
    </message>
    <message>
        <source>total de números nas apostas:</source>
        <translation>Getippte Zahlen gesamt:</translation>
    </message>
    <message>
        <source>total de números nos sorteios:</source>
        <translation>Gezogene Zahlen gesamt:</translation>
    </message>
    <message>
        <source>total de estrelas nas apostas:</source>
        <translation>Getippte Sterne gesamt:</translation>
    </message>
    <message>
        <source>total de estrelas nos sorteios:</source>
        <translation>Gezogene Sterne gesamt:</translation>
    </message>
    <message>
        <source>número de vezes apostado:</source>
        <translation>wie oft getippt:</translation>
    </message>
    <message>
        <source>número de vezes extraído:</source>
        <translation>wie oft gezogen:</translation>
    </message>
    <message>
        <source>percentagem:</source>
        <translation>Prozentsatz:</translation>
    </message>
    <message>
        <source>Os números 10 e 11 só foram introduzidos como estrelas a partir de 10 de Maio de 2011.</source>
        <translation>Die Zahlen 10 und 11 gibt es als Sterne erst seit dem 10. Mai 2011.</translation>
    </message>
    <message>
        <source>O número 12 só foi introduzido como estrela a partir de 27 de Setembro de 2016.</source>
        <translation>Die Zahl 12 gibt es als Stern erst seit dem 27. September 2016.</translation>
    </message>
    <message>
        <source>Freq/Total</source>
        <translation>Häuf./Gesamt</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Relação de países vencedores do 1. prémio:</source>
        <translation>Jackpot-Gewinne nach Land:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>N. de vezes</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Percent.</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Montante</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Totais:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Gráfico do número de vezes</source>
        <translation>Jackpots nach Land</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Áustria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Bélgica</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Espanha</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>França</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Irlanda</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Luxemburgo</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Reino Unido</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>Suíça</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Visão Geral</source>
        <translation>Überblick</translation>
    </message>
</context>
<context>
    <name>TdlgTips</name>
    <message>
        <source>O EuroMilhões é uma lotaria jogada em alguns países europeus. Foi lançada num Sábado, no dia 7 de Fevereiro de 2004.</source>
        <translation>EuroMillionen ist eine Lotterie, die in mehreren europäischen Ländern gespielt wird. Sie startete an einem Samstag, dem 7. Februar 2004.</translation>
    </message>
    <message>
        <source>O primeiro sorteio do EuroMilhões ocorreu em Paris, no dia 13 de Fevereiro de 2004.</source>
        <translation>Die erste Ziehung von EuroMillionen fand am 13. Februar 2004 in Paris statt.</translation>
    </message>
    <message>
        <source>Cada boletim tem 5 colunas onde são inseridas as apostas e uma aposta tem, pelo menos, 5 números e 2 estrelas.</source>
        <translation>Jeder Spielschein hat 5 Spalten für die Tipps, und ein Tipp hat mindestens 5 Zahlen und 2 Sterne.</translation>
    </message>
    <message>
        <source>Se quiser jogar apostas múltiplas, só pode preencher a 1. coluna; as restantes têm de estar em branco.</source>
        <translation>Wenn Sie einen Systemtipp spielen möchten, dürfen Sie nur die 1. Spalte ausfüllen; die übrigen müssen leer bleiben.</translation>
    </message>
    <message>
        <source>O programa baseia-se no sistema português e um boletim tem o nome &apos;Boletim&apos; seguido dum número e do número do concurso. As apostas têm o nome &apos;Aposta&apos; seguido dum número.</source>
        <translation>Das Programm folgt dem portugiesischen System: Ein Spielschein heißt „Boletim“, gefolgt von einer Nummer und der Nummer der Ziehung. Die Tipps heißen „Aposta“, gefolgt von einer Nummer.</translation>
    </message>
    <message>
        <source>A probabilidade de acertar na chave do primeiro prémio do EuroMilhões é de 1 em 139 838 160.</source>
        <translation>Die Wahrscheinlichkeit, den Jackpot (1. Gewinnrang) bei EuroMillionen zu knacken, liegt bei 1 zu 139.838.160.</translation>
    </message>
    <message>
        <source>Durante o sorteio do EuroMilhões, são extraídos 5 números de 1 a 50 e duas estrelas que podem assumir valores de 1 a 12 de duas máquinas que contêm bolas numeradas. O prémio atribuído a cada jogador é diferente consoante a combinação obtida de números/estrelas.</source>
        <translation>Bei der Ziehung von EuroMillionen werden aus zwei Maschinen mit nummerierten Kugeln 5 Zahlen von 1 bis 50 und zwei Sterne mit Werten von 1 bis 12 gezogen. Welchen Gewinn ein Spieler erhält, hängt von der erzielten Kombination aus Zahlen und Sternen ab.</translation>
    </message>
    <message>
        <source>Na janela de chaves, insira o número do sorteio e os números e estrelas. Clique no botão &apos;Prémios ganhos&apos; para saber quanto ganhou.</source>
        <translation>Geben Sie im Fenster der Ziehungen die Nummer der Ziehung sowie die Zahlen und Sterne ein. Klicken Sie auf die Schaltfläche „Gewinne“, um zu erfahren, wie viel Sie gewonnen haben.</translation>
    </message>
    <message>
        <source>O cálculo dos prémios nas apostas múltiplas é feito de acordo com a legislação portuguesa - Portaria n. 127/2011, de 31 de Março , e não é igual em todos os países.</source>
        <translation>Die Gewinne der Systemtipps werden nach portugiesischem Recht berechnet - Portaria Nr. 127/2011 vom 31. März - und sind nicht in allen Ländern gleich.</translation>
    </message>
    <message>
        <source>Na janela de apostas, podem ser geradas aleatoriamente apostas simples ou múltiplas.</source>
        <translation>Im Fenster der Tipps lassen sich Quicktipps als normale Tipps oder als Systemtipp erzeugen.</translation>
    </message>
    <message>
        <source>Veja em estatísticas o número de vezes em que aposta ou foi sorteado um número - como acerto ou estrela.</source>
        <translation>In der Statistik sehen Sie, wie oft Sie eine Zahl getippt haben und wie oft sie gezogen wurde - als Zahl oder als Stern.</translation>
    </message>
    <message>
        <source>Nas estatísticas saiba o número de vezes que saiu o 1.º prémio a cada país participante.</source>
        <translation>In der Statistik erfahren Sie, wie oft der Jackpot in jedem Teilnehmerland geknackt wurde.</translation>
    </message>
    <message>
        <source>As apostas simples podem ter 5 combinações diferentes, correspondentes às 5 colunas do boletim.</source>
        <translation>Ein Spielschein kann bis zu 5 normale Tipps haben, einen in jeder Spalte.</translation>
    </message>
    <message>
        <source>As apostas múltiplas, obrigatórias na 1.ª coluna, podem ter 39 combinações diferentes.</source>
        <translation>Systemtipps, die nur in der 1. Spalte möglich sind, gibt es in 39 verschiedenen Kombinationen.</translation>
    </message>
    <message>
        <source>A partir de 10 de Maio de 2011, as estrelas passaram de 9 para 11 e foi introduzida a 13. categoria de prémios (com o acerto em apenas 2 dos números sorteados).</source>
        <translation>Seit dem 10. Mai 2011 gibt es 11 statt 9 Sterne, und der 13. Gewinnrang wurde eingeführt (mit nur 2 richtigen Zahlen).</translation>
    </message>
    <message>
        <source>A partir de 27 de Setembro de 2016, as estrelas passaram de 11 para 12, mantendo-se o mesmo número de prémios.</source>
        <translation>Seit dem 27. September 2016 gibt es 12 statt 11 Sterne; die Anzahl der Gewinnränge ist gleich geblieben.</translation>
    </message>
    <message>
        <source>A partir do concurso 78/2016, de 27 de Setembro, sorteio n.º 941, o 6.º prémio passou a ser atribuído ao acerto em 3 números e 2 estrelas, por troca com o 7.º prémio (acerto em 4 números e 0 estrelas).</source>
        <translation>Seit der Ziehung 78/2016 vom 27. September (Ziehung Nr. 941) gilt der 6. Gewinnrang für 3 richtige Zahlen und 2 Sterne, im Tausch mit dem 7. Gewinnrang (4 richtige Zahlen und 0 Sterne).</translation>
    </message>
    <message>
        <source>Em Portugal, os prémios de valor superior a 5.000 € estão sujeitos a imposto do selo, à taxa legal de 20%, nos termos da legislação em vigor a partir de 1 de Janeiro de 2013. Em Espanha e na Suíça, também começou a ser cobrada uma taxa a partir de 2013.</source>
        <translation>In Portugal unterliegen Gewinne über 5.000 € nach der seit dem 1. Januar 2013 geltenden Gesetzgebung der Stempelsteuer zum gesetzlichen Satz von 20 %. Auch in Spanien und in der Schweiz wird seit 2013 eine Steuer erhoben.</translation>
    </message>
    <message>
        <source>&amp;Mostrar Dicas no arranque</source>
        <translation>&amp;Hinweise beim Start anzeigen</translation>
    </message>
    <message>
        <source>Dicas &amp; Truques</source>
        <translation>Hinweise &amp; Tricks</translation>
    </message>
    <message>
        <source>Sabia que...</source>
        <translation>Wussten Sie schon …</translation>
    </message>
    <message>
        <source>&amp;Dica Seguinte</source>
        <translation>&amp;Nächster Hinweis</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TdlgUpdate</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Progresso da transferência</source>
        <translation>Fortschritt des Herunterladens</translation>
    </message>
    <message>
        <source>A transferir a versão %1, build %2 (%3):</source>
        <translation>Version %1, Build %2 wird heruntergeladen (%3):</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>As actualizações não estão configuradas: as definições não indicam o endereço do servidor.</source>
        <translation>Aktualisierungen sind nicht eingerichtet: Die Einstellungen enthalten keine Serveradresse.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Das Programm ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Versão %1, build %2, de %3.</source>
        <translation>Version %1, Build %2, vom %3.</translation>
    </message>
    <message>
        <source>Não foi possível contactar o servidor de actualizações. Verifique a ligação à Internet.</source>
        <translation>Der Aktualisierungsserver ist nicht erreichbar. Prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>O servidor de actualizações não respondeu a tempo.</source>
        <translation>Der Aktualisierungsserver hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>O servidor de actualizações respondeu com um erro (%1).</source>
        <translation>Der Aktualisierungsserver hat mit einem Fehler geantwortet (%1).</translation>
    </message>
    <message>
        <source>A descrição da nova versão não tem uma assinatura válida e foi ignorada.</source>
        <translation>Die Beschreibung der neuen Version hat keine gültige Signatur und wurde ignoriert.</translation>
    </message>
    <message>
        <source>A descrição da nova versão está incompleta ou danificada.</source>
        <translation>Die Beschreibung der neuen Version ist unvollständig oder beschädigt.</translation>
    </message>
    <message>
        <source>A nova versão foi transferida e verificada:</source>
        <translation>Die neue Version wurde heruntergeladen und geprüft:</translation>
    </message>
    <message>
        <source>A transferência foi cancelada. O ficheiro incompleto foi apagado.</source>
        <translation>Der Download wurde abgebrochen. Die unvollständige Datei wurde gelöscht.</translation>
    </message>
    <message>
        <source>A transferência foi interrompida antes do fim. O ficheiro incompleto foi apagado.</source>
        <translation>Der Download wurde vor dem Ende unterbrochen. Die unvollständige Datei wurde gelöscht.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não tem o tamanho anunciado e foi apagado.</source>
        <translation>Die heruntergeladene Datei hat nicht die angekündigte Größe und wurde gelöscht.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não corresponde ao anunciado (SHA-256) e foi apagado.</source>
        <translation>Die heruntergeladene Datei entspricht nicht der angekündigten (SHA-256) und wurde gelöscht.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não tem uma assinatura válida e foi apagado.</source>
        <translation>Die heruntergeladene Datei hat keine gültige Signatur und wurde gelöscht.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não é um pacote de instalação deste programa e foi apagado.</source>
        <translation>Die heruntergeladene Datei ist kein Installationspaket dieses Programms und wurde gelöscht.</translation>
    </message>
    <message>
        <source>Não foi possível guardar o ficheiro transferido: %1</source>
        <translation>Die heruntergeladene Datei konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>outputFile</name>
    <message>
        <source>Não foi indicado nenhum ficheiro.</source>
        <translation>Es wurde keine Datei angegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é uma ligação que não leva a nenhum ficheiro.</source>
        <translation>„%1“ ist eine Verknüpfung, die zu keiner Datei führt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; fica na pasta dos dados do programa (%2), onde nada pode ser gravado por cima dos seus ficheiros. Escolha outra pasta.</source>
        <translation>„%1“ liegt im Datenordner des Programms (%2), in dem nichts über seine Dateien geschrieben werden darf. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é uma pasta.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um ficheiro comum e não pode ser substituído.</source>
        <translation>„%1“ ist keine gewöhnliche Datei und kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>A pasta de &quot;%1&quot; não existe.</source>
        <translation>Der Ordner von „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>A pasta &quot;%1&quot; não pôde ser criada: %2</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>gatilho</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>vista</source>
        <translation>Sicht</translation>
    </message>
    <message>
        <source>índice</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>Ocorreu um erro inesperado e o programa vai fechar.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten; das Programm wird beendet.</translation>
    </message>
    <message>
        <source>O que já estava gravado vai ser guardado nos ficheiros de dados.</source>
        <translation>Was bereits gespeichert war, wird in den Datendateien abgelegt.</translation>
    </message>
    <message>
        <source>Os ficheiros de dados ficam como estavam; o próximo arranque recupera a pasta de trabalho.</source>
        <translation>Die Datendateien bleiben, wie sie waren; der nächste Start stellt den Arbeitsordner wieder her.</translation>
    </message>
</context>
<context>
    <name>SqliteEngine</name>
    <message>
        <source>O controlador de SQLite do Qt (QSQLITE) não está instalado ou não abre bases de dados.<byte value="xd"/>O programa vai fechar.</source>
        <translation>Der SQLite-Treiber von Qt (QSQLITE) ist nicht installiert oder öffnet keine Datenbanken.<byte value="xd"/>Das Programm wird beendet.</translation>
    </message>
    <message>
        <source>O controlador de SQLite do Qt usa o SQLite %1, mas o programa usa o SQLite %2.<byte value="xd"/>Os dois têm de ser a mesma biblioteca: instale o programa com as bibliotecas do sistema. O programa vai fechar.</source>
        <translation>Der SQLite-Treiber von Qt verwendet SQLite %1, das Programm aber SQLite %2.<byte value="xd"/>Beide müssen dieselbe Bibliothek sein: Installieren Sie das Programm mit den Bibliotheken des Systems. Das Programm wird beendet.</translation>
    </message>
</context>
<context>
    <name>OverviewTest</name>
    <message>
        <source>%1: intervalo curto demais para um teste. Cada um é esperado %2 vezes; o teste precisa de pelo menos 5.</source>
        <translation>%1: Zeitraum zu kurz für einen Test. Jeder Wert wird %2-mal erwartet; der Test braucht mindestens 5.</translation>
    </message>
    <message>
        <source>Ficaram fora do teste das estrelas %1 sorteios de um período com poucos sorteios para o seu número de estrelas.</source>
        <translation>%1 Ziehungen eines Zeitraums mit zu wenigen Ziehungen für seine Zahl der Sterne blieben beim Test der Sterne außen vor.</translation>
    </message>
</context>
<context>
    <name>NumberPatterns</name>
    <message>
        <source>Padrões</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Ímpares e pares</source>
        <translation>Ungerade und gerade</translation>
    </message>
    <message>
        <source>ímpares: %1, pares: %2</source>
        <translation>ungerade: %1, gerade: %2</translation>
    </message>
    <message>
        <source>Baixos (1 a 25) e altos (26 a 50)</source>
        <translation>Niedrig (1 bis 25) und hoch (26 bis 50)</translation>
    </message>
    <message>
        <source>baixos: %1, altos: %2</source>
        <translation>niedrig: %1, hoch: %2</translation>
    </message>
    <message>
        <source>Números por dezena</source>
        <translation>Zahlen nach Zehnergruppe</translation>
    </message>
    <message>
        <source>Dezena</source>
        <translation>Zehnergruppe</translation>
    </message>
    <message>
        <source>Soma dos cinco números</source>
        <translation>Summe der fünf Zahlen</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Quartis da soma: %1, %2 e %3 (num sorteio justo: %4, %5 e %6).</source>
        <translation>Quartile der Summe: %1, %2 und %3 (bei einer fairen Ziehung: %4, %5 und %6).</translation>
    </message>
    <message>
        <source>Números seguidos</source>
        <translation>Aufeinanderfolgende Zahlen</translation>
    </message>
    <message>
        <source>Pares de números seguidos</source>
        <translation>Paare aufeinanderfolgender Zahlen</translation>
    </message>
    <message>
        <source>Sorteios</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>% observada</source>
        <translation>% beobachtet</translation>
    </message>
    <message>
        <source>% esperada</source>
        <translation>% erwartet</translation>
    </message>
    <message>
        <source>Combinações repetidas</source>
        <translation>Wiederholte Kombinationen</translation>
    </message>
    <message>
        <source>Combinação</source>
        <translation>Kombination</translation>
    </message>
    <message>
        <source>Datas</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Pares de sorteios com os mesmos cinco números: %1 (num sorteio justo: %2).</source>
        <translation>Paare von Ziehungen mit denselben fünf Zahlen: %1 (bei einer fairen Ziehung: %2).</translation>
    </message>
    <message>
        <source>Pares de sorteios com os mesmos cinco números e as mesmas duas estrelas: %1 (num sorteio justo: %2).</source>
        <translation>Paare von Ziehungen mit denselben fünf Zahlen und denselben zwei Sternen: %1 (bei einer fairen Ziehung: %2).</translation>
    </message>
    <message>
        <source>Nenhuma combinação saiu mais de uma vez.</source>
        <translation>Keine Kombination kam mehr als einmal.</translation>
    </message>
    <message>
        <source>Pares número-estrela mais acima do esperado</source>
        <translation>Zahl-Stern-Paare am weitesten über dem Erwarteten</translation>
    </message>
    <message>
        <source>Pares número-estrela mais abaixo do esperado</source>
        <translation>Zahl-Stern-Paare am weitesten unter dem Erwarteten</translation>
    </message>
    <message>
        <source>Número + estrela</source>
        <translation>Zahl + Stern</translation>
    </message>
    <message>
        <source>Vezes</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Sorteios por dia da semana</source>
        <translation>Ziehungen nach Wochentag</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Números nos últimos meses</source>
        <translation>Zahlen der letzten Monate</translation>
    </message>
    <message>
        <source>Estrelas nos últimos meses</source>
        <translation>Sterne der letzten Monate</translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>Esperado em %1 meses</source>
        <translation>Erwartet in %1 Monaten</translation>
    </message>
    <message>
        <source>Os dias dos sorteios são marcados, não sorteados: não há % esperada.</source>
        <translation>Ziehungstage sind festgelegt, nicht gezogen: Es gibt keinen erwarteten %-Wert.</translation>
    </message>
</context>
<context>
    <name>TdlgWheel</name>
    <message>
        <source>sistema reduzido (roda)…</source>
        <translation>reduziertes System (Rad)…</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Guardar como boletins</source>
        <translation>Als Scheine speichern</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Sistema reduzido (roda)</source>
        <translation>Reduziertes System (Rad)</translation>
    </message>
    <message>
        <source>Números do conjunto (6 a 50):</source>
        <translation>Zahlen der Auswahl (6 bis 50):</translation>
    </message>
    <message>
        <source>Estrelas do conjunto (2 a 12):</source>
        <translation>Sterne der Auswahl (2 bis 12):</translation>
    </message>
    <message>
        <source>Garantia dos números:</source>
        <translation>Garantie der Zahlen:</translation>
    </message>
    <message>
        <source>%1 se %2</source>
        <translation>%1 wenn %2</translation>
    </message>
    <message>
        <source>Garantia das estrelas:</source>
        <translation>Garantie der Sterne:</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Tempo de procura (segundos):</source>
        <translation>Suchzeit (Sekunden):</translation>
    </message>
    <message>
        <source>Um sistema reduzido não altera a probabilidade de nenhuma aposta: apenas distribui as apostas para garantir o mínimo indicado sempre que a condição se verifica.</source>
        <translation>Ein reduziertes System ändert die Gewinnchance keines Tipps: Es verteilt die Tipps nur so, dass das angegebene Minimum garantiert ist, wann immer die Bedingung eintritt.</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>O concurso escolhido está fechado: as apostas não podem ser guardadas nele.</source>
        <translation>Die gewählte Ziehung ist abgeschlossen: Die Tipps können nicht darin gespeichert werden.</translation>
    </message>
    <message>
        <source>Conjunto: %1 números, %2 estrelas.</source>
        <translation>Auswahl: %1 Zahlen, %2 Sterne.</translation>
    </message>
    <message>
        <source>Melhor conhecido: %1 apostas.</source>
        <translation>Bestes bekanntes: %1 Tipps.</translation>
    </message>
    <message>
        <source>Melhor conhecido: no máximo %1 apostas.</source>
        <translation>Bestes bekanntes: höchstens %1 Tipps.</translation>
    </message>
    <message>
        <source>Limite inferior: %1 apostas.</source>
        <translation>Untere Schranke: %1 Tipps.</translation>
    </message>
    <message>
        <source>A condição verifica-se em %1 % dos sorteios.</source>
        <translation>Die Bedingung tritt in %1 % der Ziehungen ein.</translation>
    </message>
    <message>
        <source>A procurar…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>A procurar… melhor até agora: %1 apostas; a tentar %2 (faltam %3 casos); %4 s</source>
        <translation>Suche läuft… bisher bestes: %1 Tipps; versuche %2 (%3 Fälle offen); %4 s</translation>
    </message>
    <message>
        <source>Procura interrompida antes da primeira roda.</source>
        <translation>Suche vor dem ersten Rad angehalten.</translation>
    </message>
    <message>
        <source>Este sistema é demasiado grande para ser procurado.</source>
        <translation>Dieses System ist zu groß für die Suche.</translation>
    </message>
    <message>
        <source>%1 apostas, custo %2.</source>
        <translation>%1 Tipps, Kosten %2.</translation>
    </message>
    <message>
        <source>Garantido: verificado em todos os %1 sorteios possíveis.</source>
        <translation>Garantiert: gegen alle %1 möglichen Ziehungen geprüft.</translation>
    </message>
    <message>
        <source>Não garantido: %1 dos %2 sorteios em que a condição se verifica não têm o mínimo garantido, por exemplo: %3</source>
        <translation>Nicht garantiert: %1 der %2 Ziehungen, in denen die Bedingung eintritt, erreichen das garantierte Minimum nicht, zum Beispiel: %3</translation>
    </message>
    <message>
        <source>%1 apostas guardadas em %2 boletins do concurso %3.</source>
        <translation>%1 Tipps in %2 Scheinen der Ziehung %3 gespeichert.</translation>
    </message>
    <message>
        <source>Não foi possível escrever o ficheiro %1: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Exportar as apostas</source>
        <translation>Tipps exportieren</translation>
    </message>
    <message>
        <source>Ficheiros CSV (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>O conjunto de números deve ter entre 6 e 50 números.</source>
        <translation>Die Auswahl muss 6 bis 50 Zahlen enthalten.</translation>
    </message>
    <message>
        <source>Os números do conjunto devem ser distintos, de 1 a 50.</source>
        <translation>Die Zahlen der Auswahl müssen verschieden sein, von 1 bis 50.</translation>
    </message>
    <message>
        <source>A garantia dos números deve ser &quot;t se p&quot; com 1 ≤ t ≤ p ≤ 5.</source>
        <translation>Die Garantie der Zahlen muss „t wenn p“ mit 1 ≤ t ≤ p ≤ 5 sein.</translation>
    </message>
    <message>
        <source>O conjunto de estrelas deve ter entre 2 e 12 estrelas.</source>
        <translation>Die Sternauswahl muss 2 bis 12 Sterne enthalten.</translation>
    </message>
    <message>
        <source>As estrelas do conjunto devem ser distintas, de 1 a 12.</source>
        <translation>Die Sterne der Auswahl müssen verschieden sein, von 1 bis 12.</translation>
    </message>
    <message>
        <source>Uma garantia das estrelas precisa de um conjunto de estrelas.</source>
        <translation>Eine Garantie der Sterne braucht eine Sternauswahl.</translation>
    </message>
    <message>
        <source>A garantia das estrelas deve ser &quot;1 se 2&quot; ou &quot;2 se 2&quot;.</source>
        <translation>Die Garantie der Sterne muss „1 wenn 2“ oder „2 wenn 2“ sein.</translation>
    </message>
    <message>
        <source>A aposta %1 não tem cinco números distintos de 1 a 50.</source>
        <translation>Tipp %1 hat keine fünf verschiedenen Zahlen von 1 bis 50.</translation>
    </message>
    <message>
        <source>A aposta %1 não tem duas estrelas distintas de 1 a 12.</source>
        <translation>Tipp %1 hat keine zwei verschiedenen Sterne von 1 bis 12.</translation>
    </message>
</context>
</TS>
