<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pt_PT">
<context>
    <name>DataBackup</name>
    <message>
        <source>%1 seria maior do que qualquer registo deste programa</source>
        <translation>%1 sarebbe più grande di qualsiasi registro di questo programma</translation>
    </message>
    <message>
        <source>O ficheiro %1 não é uma cópia de segurança válida deste programa: %2.</source>
        <translation>Il file %1 non è una copia di backup valida di questo programma: %2.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser lido: %2</source>
        <translation>Non è stato possibile leggere il file %1: %2</translation>
    </message>
    <message>
        <source>A cópia de segurança %1 não pôde ser escrita: %2</source>
        <translation>Non è stato possibile scrivere la copia di backup %1: %2</translation>
    </message>
    <message>
        <source>não começa como uma cópia de segurança</source>
        <translation>non inizia come una copia di backup</translation>
    </message>
    <message>
        <source>a descrição do conteúdo está danificada</source>
        <translation>la descrizione del contenuto è danneggiata</translation>
    </message>
    <message>
        <source>não contém os ficheiros de dados deste programa</source>
        <translation>non contiene i file di dati di questo programma</translation>
    </message>
    <message>
        <source>o ficheiro está incompleto</source>
        <translation>il file è incompleto</translation>
    </message>
    <message>
        <source>o ficheiro tem dados a mais</source>
        <translation>il file contiene più dati del previsto</translation>
    </message>
    <message>
        <source>o conteúdo de %1 não confere com a sua soma de verificação</source>
        <translation>il contenuto di %1 non corrisponde alla sua somma di controllo</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser escrito: %2</source>
        <translation>Non è stato possibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>%1 não abre com as chaves deste programa</source>
        <translation>%1 non si apre con le chiavi di questo programma</translation>
    </message>
    <message>
        <source>A pasta %1 não pôde ser criada.</source>
        <translation>Non è stato possibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser movido para %2.</source>
        <translation>Non è stato possibile spostare il file %1 in %2.</translation>
    </message>
    <message>
        <source>%1 não é um registo deste programa</source>
        <translation>%1 non è un registro di questo programma</translation>
    </message>
    <message>
        <source>%1 tem código que este programa não escreve (%2)</source>
        <translation>%1 contiene codice che questo programma non scrive (%2)</translation>
    </message>
</context>
<context>
    <name>FirstDrawDialog</name>
    <message>
        <source>Primeiro concurso</source>
        <translation>Prima estrazione</translation>
    </message>
    <message>
        <source>O registo ainda não tem concursos. Indique o número e a data do primeiro concurso a registar.</source>
        <translation>Il registro non contiene ancora estrazioni. Indica il numero e la data della prima estrazione da registrare.</translation>
    </message>
    <message>
        <source>Número do concurso no ano:</source>
        <translation>Numero dell&apos;estrazione nell&apos;anno:</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Data dell&apos;estrazione:</translation>
    </message>
    <message>
        <source>Concurso:</source>
        <translation>Estrazione:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>O sorteio realiza-se às terças-feiras e às sextas-feiras: escolha uma data num desses dias.</source>
        <translation>L&apos;estrazione si svolge il martedì e il venerdì: scegli una data in uno di questi giorni.</translation>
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
        <translation>&amp;Sì</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>NumberOverview</name>
    <message>
        <source>Estatísticas dos números e estrelas</source>
        <translation>Statistiche di numeri e stelle</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Estrela</source>
        <translation>Stella</translation>
    </message>
    <message>
        <source>Vezes</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>% sorteios</source>
        <translation>% delle estrazioni</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Atteso</translation>
    </message>
    <message>
        <source>Desvio</source>
        <translation>Scarto</translation>
    </message>
    <message>
        <source>Desde a última</source>
        <translation>Dall&apos;ultima</translation>
    </message>
    <message>
        <source>Intervalo médio</source>
        <translation>Intervallo medio</translation>
    </message>
    <message>
        <source>Maior intervalo</source>
        <translation>Intervallo massimo</translation>
    </message>
    <message>
        <source>Nos últimos %1</source>
        <translation>Negli ultimi %1</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Pares de números mais frequentes</source>
        <translation>Coppie di numeri più frequenti</translation>
    </message>
    <message>
        <source>Pares de números menos frequentes</source>
        <translation>Coppie di numeri meno frequenti</translation>
    </message>
    <message>
        <source>Pares de estrelas mais frequentes</source>
        <translation>Coppie di stelle più frequenti</translation>
    </message>
    <message>
        <source>Pares de estrelas menos frequentes</source>
        <translation>Coppie di stelle meno frequenti</translation>
    </message>
    <message>
        <source>Teste do qui-quadrado</source>
        <translation>Test del chi quadrato</translation>
    </message>
    <message>
        <source>Qui-quadrado</source>
        <translation>Chi quadrato</translation>
    </message>
    <message>
        <source>Graus de liberdade</source>
        <translation>Gradi di libertà</translation>
    </message>
    <message>
        <source>Valor p</source>
        <translation>Valore p</translation>
    </message>
    <message>
        <source>%1: compatível com um sorteio justo (nível de 1 %).</source>
        <translation>%1: compatibile con un&apos;estrazione equa (livello dell&apos;1 %).</translation>
    </message>
    <message>
        <source>%1: não compatível com um sorteio justo (nível de 1 %).</source>
        <translation>%1: non compatibile con un&apos;estrazione equa (livello dell&apos;1 %).</translation>
    </message>
    <message>
        <source>%1: sorteios insuficientes para o teste.</source>
        <translation>%1: estrazioni insufficienti per il test.</translation>
    </message>
    <message>
        <source>Cada sorteio é independente dos anteriores: um número que não sai há muito tempo não fica por isso mais provável.</source>
        <translation>Ogni estrazione è indipendente dalle precedenti: un numero che non esce da molto tempo non è per questo più probabile.</translation>
    </message>
    <message>
        <source>%1 sorteios, de %2 a %3</source>
        <translation>%1 estrazioni, dal %2 al %3</translation>
    </message>
    <message>
        <source>Não há sorteios fechados e válidos no intervalo escolhido.</source>
        <translation>Nessuna estrazione chiusa e valida nel periodo scelto.</translation>
    </message>
    <message>
        <source>Sorteios danificados deixados de fora: %1</source>
        <translation>Estrazioni danneggiate escluse: %1</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>últimos 10</source>
        <translation>ultime 10</translation>
    </message>
    <message>
        <source>últimos 25</source>
        <translation>ultime 25</translation>
    </message>
    <message>
        <source>últimos 50</source>
        <translation>ultime 50</translation>
    </message>
    <message>
        <source>últimos 100</source>
        <translation>ultime 100</translation>
    </message>
    <message>
        <source>todos</source>
        <translation>tutte</translation>
    </message>
    <message>
        <source>copiar tabela</source>
        <translation>copia tabella</translation>
    </message>
    <message>
        <source>imprimir</source>
        <translation>stampa</translation>
    </message>
    <message>
        <source>De:</source>
        <translation>Dal:</translation>
    </message>
    <message>
        <source>Até:</source>
        <translation>Al:</translation>
    </message>
    <message>
        <source>Sorteios recentes:</source>
        <translation>Estrazioni recenti:</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Coppie</translation>
    </message>
    <message>
        <source>Mapa dos pares</source>
        <translation>Mappa delle coppie</translation>
    </message>
    <message>
        <source>Vezes que saiu cada número</source>
        <translation>Uscite di ogni numero</translation>
    </message>
    <message>
        <source>Vezes que saiu cada estrela</source>
        <translation>Uscite di ogni stella</translation>
    </message>
    <message>
        <source>Mapa dos pares de números: quanto mais escura a casa, mais vezes os dois números saíram juntos.</source>
        <translation>Mappa delle coppie di numeri: più la casella è scura, più spesso i due numeri sono usciti insieme.</translation>
    </message>
    <message>
        <source>O teste compara as vezes que cada número e cada estrela saiu com as vezes esperadas num sorteio justo. Um valor p abaixo de 1 % diria que as diferenças são grandes demais para serem só acaso.</source>
        <translation>Il test confronta le uscite di ogni numero e di ogni stella con quelle attese in un&apos;estrazione equa. Un valore p sotto l&apos;1 % direbbe che le differenze sono troppo grandi per essere solo caso.</translation>
    </message>
</context>
<context>
    <name>PendingWindow</name>
    <message>
        <source>Esta janela ainda não faz parte desta versão do programa.</source>
        <translation>Questa finestra non fa ancora parte di questa versione del programma.</translation>
    </message>
</context>
<context>
    <name>PickButton</name>
    <message>
        <source>Número %1</source>
        <translation>Numero %1</translation>
    </message>
    <message>
        <source>Estrela %1</source>
        <translation>Stella %1</translation>
    </message>
</context>
<context>
    <name>RegisterCheck</name>
    <message>
        <source>sem chave (n.º %1)</source>
        <translation>senza codice (n. %1)</translation>
    </message>
    <message>
        <source>a chave do concurso não é válida</source>
        <translation>il codice dell&apos;estrazione non è valido</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não existe</source>
        <translation>la data &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>a data %1 não é terça-feira nem sexta-feira</source>
        <translation>la data %1 non è né un martedì né un venerdì</translation>
    </message>
    <message>
        <source>não se sabe se o concurso está fechado</source>
        <translation>non si sa se l&apos;estrazione è chiusa</translation>
    </message>
    <message>
        <source>os números sorteados não são cinco números diferentes de 1 a 50</source>
        <translation>i numeri estratti non sono cinque numeri diversi da 1 a 50</translation>
    </message>
    <message>
        <source>as estrelas sorteadas não são duas estrelas diferentes de 1 a 12</source>
        <translation>le stelle estratte non sono due stelle diverse da 1 a 12</translation>
    </message>
    <message>
        <source>o valor da linha %1 dos resultados não é uma quantia válida</source>
        <translation>l&apos;importo della riga %1 dei risultati non è un importo valido</translation>
    </message>
    <message>
        <source>o número de vencedores da linha %1 dos resultados não é um número inteiro positivo</source>
        <translation>il numero di vincitori della riga %1 dei risultati non è un numero intero pari o superiore a 0</translation>
    </message>
    <message>
        <source>o concurso está registado %1 vezes</source>
        <translation>l&apos;estrazione è registrata %1 volte</translation>
    </message>
    <message>
        <source>tem %1 linhas de resultados em vez de 13</source>
        <translation>ha %1 righe di risultati invece di 13</translation>
    </message>
    <message>
        <source>os números não são números diferentes de 1 a 50</source>
        <translation>i numeri non sono numeri diversi da 1 a 50</translation>
    </message>
    <message>
        <source>as estrelas não são estrelas diferentes de 1 a 12</source>
        <translation>le stelle non sono stelle diverse da 1 a 12</translation>
    </message>
    <message>
        <source>o nome da aposta não é válido</source>
        <translation>il nome della giocata non è valido</translation>
    </message>
    <message>
        <source>o código de aposta múltipla não é um número</source>
        <translation>il codice del sistema non è un numero</translation>
    </message>
    <message>
        <source>%1 números e %2 estrelas não formam uma aposta</source>
        <translation>%1 numeri e %2 stelle non formano una giocata</translation>
    </message>
    <message>
        <source>o código de aposta múltipla %1 não corresponde a %2 números e %3 estrelas</source>
        <translation>il codice di sistema %1 non corrisponde a %2 numeri e %3 stelle</translation>
    </message>
    <message>
        <source>o custo não é uma quantia válida</source>
        <translation>il costo non è un importo valido</translation>
    </message>
    <message>
        <source>Concurso %1</source>
        <translation>Estrazione %1</translation>
    </message>
    <message>
        <source>… e mais %1.</source>
        <translation>… e altri %1.</translation>
    </message>
    <message>
        <source>Alguns dados guardados não cumprem as regras do jogo. Estes concursos e boletins são mostrados, mas não são avaliados nem contam nos prémios e gastos até serem corrigidos:</source>
        <translation>Alcuni dati salvati non rispettano le regole del gioco. Queste estrazioni e schedine vengono mostrate, ma non vengono valutate né contano nelle vincite e nelle spese finché non saranno corrette:</translation>
    </message>
    <message>
        <source>a linha %1 dos resultados tem valor ou vencedores, e só há prémio para 2 números desde %2</source>
        <translation>la riga %1 dei risultati ha un valore o dei vincitori, e 2 numeri da soli vincono solo dal %2</translation>
    </message>
    <message>
        <source>a estrela %1 não existia a %2: as estrelas eram então de 1 a %3</source>
        <translation>la stella %1 non esisteva il %2: le stelle andavano allora da 1 a %3</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>O ficheiro não é um relatório ou está danificado.</source>
        <translation>Il file non è un report o è danneggiato.</translation>
    </message>
    <message>
        <source>O ficheiro não é um relatório.</source>
        <translation>Il file non è un report.</translation>
    </message>
    <message>
        <source>O relatório foi guardado por uma versão mais recente do programa.</source>
        <translation>Il report è stato salvato da una versione più recente del programma.</translation>
    </message>
    <message>
        <source>O relatório foi guardado por uma versão anterior do programa e já não pode ser aberto. Prepare-o de novo a partir dos dados.</source>
        <translation>Il report è stato salvato da una versione precedente del programma e non può più essere aperto. Preparalo di nuovo a partire dai dati.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>O documento PDF não pôde ser escrito.</source>
        <translation>Non è stato possibile scrivere il documento PDF.</translation>
    </message>
    <message>
        <source>O relatório tem colunas demais para uma folha de cálculo.</source>
        <translation>Il report ha troppe colonne per un foglio di calcolo.</translation>
    </message>
</context>
<context>
    <name>ResultsDownload</name>
    <message>
        <source>O endereço dos resultados &quot;%1&quot; não é um endereço válido.</source>
        <translation>L&apos;indirizzo dei risultati &quot;%1&quot; non è un indirizzo valido.</translation>
    </message>
    <message>
        <source>O endereço dos resultados &quot;%1&quot; não é seguro: só são aceites endereços https.</source>
        <translation>L&apos;indirizzo dei risultati &quot;%1&quot; non è sicuro: sono accettati solo indirizzi https.</translation>
    </message>
    <message>
        <source>o ficheiro recebido não é um arquivo ZIP</source>
        <translation>il file ricevuto non è un archivio ZIP</translation>
    </message>
    <message>
        <source>o arquivo ZIP está danificado</source>
        <translation>l&apos;archivio ZIP è danneggiato</translation>
    </message>
    <message>
        <source>o arquivo tem %1 ficheiros em vez de um só ficheiro de resultados</source>
        <translation>l&apos;archivio contiene %1 file invece di un solo file di risultati</translation>
    </message>
    <message>
        <source>o arquivo tem um ficheiro de nome inesperado (&quot;%1&quot;)</source>
        <translation>l&apos;archivio contiene un file con un nome inatteso (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo diz ter %2 MB, mais do que um ficheiro de resultados pode ter</source>
        <translation>il file %1 dell&apos;archivio dichiara %2 MB, più di quanti ne possa avere un file di risultati</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo não pôde ser aberto</source>
        <translation>non è stato possibile aprire il file %1 dell&apos;archivio</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo é maior do que diz ser</source>
        <translation>il file %1 dell&apos;archivio è più grande di quanto dichiarato</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo está danificado</source>
        <translation>il file %1 dell&apos;archivio è danneggiato</translation>
    </message>
    <message>
        <source>o arquivo tem mais de %1 MB</source>
        <translation>l&apos;archivio supera i %1 MB</translation>
    </message>
    <message>
        <source>o servidor não respondeu em %1 segundos</source>
        <translation>il server non ha risposto entro %1 secondi</translation>
    </message>
    <message>
        <source>o servidor respondeu com o erro %1 (%2)</source>
        <translation>il server ha risposto con l&apos;errore %1 (%2)</translation>
    </message>
    <message>
        <source>a ligação caiu antes de o arquivo chegar inteiro</source>
        <translation>la connessione è caduta prima che l&apos;archivio arrivasse per intero</translation>
    </message>
    <message>
        <source>o servidor não pôde ser contactado (%1)</source>
        <translation>non è stato possibile contattare il server (%1)</translation>
    </message>
    <message>
        <source>Os resultados oficiais foram transferidos.</source>
        <translation>I risultati ufficiali sono stati scaricati.</translation>
    </message>
    <message>
        <source>A transferência dos resultados foi cancelada; nada foi alterado.</source>
        <translation>Il download dei risultati è stato annullato; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>O arquivo de resultados não pôde ser aberto: %1. Nada foi alterado.</source>
        <translation>Non è stato possibile aprire l&apos;archivio dei risultati: %1. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Os resultados não puderam ser transferidos: %1. Nada foi alterado.</source>
        <translation>Non è stato possibile scaricare i risultati: %1. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser lidos: %1 Nada foi alterado.</source>
        <translation>Non è stato possibile leggere i risultati scaricati: %1 Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser registados: %1<byte value="xd"/>Nada foi alterado.</source>
        <translation>Non è stato possibile registrare i risultati scaricati: %1<byte value="xd"/>Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Não há resultados novos: o registo já tem todos os concursos do ficheiro oficial.</source>
        <translation>Non ci sono risultati nuovi: il registro contiene già tutte le estrazioni del file ufficiale.</translation>
    </message>
    <message>
        <source>Resultados actualizados: %1 concursos novos registados e %2 concursos fechados.</source>
        <translation>Risultati aggiornati: %1 nuove estrazioni registrate e %2 estrazioni chiuse.</translation>
    </message>
    <message>
        <source>%1 concursos fechados têm no ficheiro oficial valores diferentes dos registados e ficaram como estavam; &quot;Importar resultados oficiais&quot; mostra-os.</source>
        <translation>%1 estrazioni chiuse hanno nel file ufficiale valori diversi da quelli registrati e sono rimaste com&apos;erano; &quot;Importa i risultati ufficiali&quot; le mostra.</translation>
    </message>
    <message>
        <source>Os prémios das apostas de %1 concursos não foram calculados.</source>
        <translation>Le vincite delle giocate di %1 estrazioni non sono state calcolate.</translation>
    </message>
    <message>
        <source>%1 linhas do ficheiro oficial não puderam ser lidas.</source>
        <translation>Non è stato possibile leggere %1 righe del file ufficiale.</translation>
    </message>
    <message>
        <source>o ficheiro recebido está vazio</source>
        <translation>il file ricevuto è vuoto</translation>
    </message>
    <message>
        <source>o arquivo ZIP recebido está vazio, sem nenhum ficheiro</source>
        <translation>l&apos;archivio ZIP ricevuto è vuoto, senza alcun file</translation>
    </message>
    <message>
        <source>o arquivo ZIP recebido está cortado: falta-lhe o fim</source>
        <translation>l&apos;archivio ZIP ricevuto è troncato: ne manca la fine</translation>
    </message>
    <message>
        <source>não há nenhum endereço de resultados</source>
        <translation>non c&apos;è alcun indirizzo dei risultati</translation>
    </message>
    <message>
        <source>o servidor enviou a transferência para um endereço que não é seguro (%1)</source>
        <translation>il server ha rinviato il download a un indirizzo non sicuro (%1)</translation>
    </message>
    <message>
        <source>a transferência não terminou em %1 segundos</source>
        <translation>il download non è terminato entro %1 secondi</translation>
    </message>
    <message>
        <source>arquivo %1: %2</source>
        <translation>archivio %1: %2</translation>
    </message>
    <message>
        <source>Os resultados não foram transferidos: %1. Nada foi alterado.</source>
        <translation>I risultati non sono stati scaricati: %1. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Os resultados transferidos do arquivo %1 não puderam ser lidos: %2</source>
        <translation>I risultati scaricati nell&apos;archivio %1 non hanno potuto essere letti: %2</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser lidos: %1</source>
        <translation>I risultati scaricati non hanno potuto essere letti: %1</translation>
    </message>
    <message>
        <source>Nada foi alterado.</source>
        <translation>Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>O arquivo %1 não tem nenhum concurso.</source>
        <translation>L&apos;archivio %1 non contiene alcuna estrazione.</translation>
    </message>
    <message>
        <source>Nenhuma das %1 linhas do arquivo %2 pôde ser lida:</source>
        <translation>Nessuna delle %1 righe dell&apos;archivio %2 ha potuto essere letta:</translation>
    </message>
</context>
<context>
    <name>ResultsImport</name>
    <message>
        <source>falta a estrela %1</source>
        <translation>manca la stella %1</translation>
    </message>
    <message>
        <source>falta o número %1</source>
        <translation>manca il numero %1</translation>
    </message>
    <message>
        <source>a estrela %1 (&quot;%2&quot;) não está entre 1 e %3</source>
        <translation>la stella %1 (&quot;%2&quot;) non è compresa tra 1 e %3</translation>
    </message>
    <message>
        <source>o número %1 (&quot;%2&quot;) não está entre 1 e %3</source>
        <translation>il numero %1 (&quot;%2&quot;) non è compreso tra 1 e %3</translation>
    </message>
    <message>
        <source>estrelas repetidas</source>
        <translation>stelle ripetute</translation>
    </message>
    <message>
        <source>números repetidos</source>
        <translation>numeri ripetuti</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não se lê (dia/mês/ano)</source>
        <translation>la data &quot;%1&quot; non è leggibile (giorno/mese/anno)</translation>
    </message>
    <message>
        <source>o dia %1 não é terça-feira nem sexta-feira</source>
        <translation>il %1 non è né un martedì né un venerdì</translation>
    </message>
    <message>
        <source>o número do concurso &quot;%1&quot; não condiz com a data %2 (seria o concurso %3)</source>
        <translation>il numero dell&apos;estrazione &quot;%1&quot; non corrisponde alla data %2 (sarebbe l&apos;estrazione %3)</translation>
    </message>
    <message>
        <source>a chave tem mais de 5 números ou 2 estrelas</source>
        <translation>la combinazione vincente ha più di 5 numeri o 2 stelle</translation>
    </message>
    <message>
        <source>o número de vencedores do %1 (&quot;%2&quot;) não é um número inteiro</source>
        <translation>il numero di vincitori del %1 (&quot;%2&quot;) non è un numero intero</translation>
    </message>
    <message>
        <source>o valor do %1 (&quot;%2&quot;) não é uma quantia em euros</source>
        <translation>l&apos;importo del %1 (&quot;%2&quot;) non è una somma in euro</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser aberto: %2</source>
        <translation>Non è stato possibile aprire il file %1: %2</translation>
    </message>
    <message>
        <source>O ficheiro está vazio.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>O ficheiro não é um ficheiro de resultados oficiais: faltam as colunas %1.</source>
        <translation>Il file non è un file di risultati ufficiali: mancano le colonne %1.</translation>
    </message>
    <message>
        <source>o concurso %1 já vem na linha %2</source>
        <translation>l&apos;estrazione %1 è già presente nella riga %2</translation>
    </message>
    <message>
        <source>A importação foi cancelada; nada foi alterado.</source>
        <translation>L&apos;importazione è stata annullata; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Concursos novos: %1<byte value="xd"/>Concursos actualizados: %2<byte value="xd"/>Concursos sem alterações: %3<byte value="xd"/>Linhas recusadas: %4</source>
        <translation>Estrazioni nuove: %1<byte value="xd"/>Estrazioni aggiornate: %2<byte value="xd"/>Estrazioni invariate: %3<byte value="xd"/>Righe rifiutate: %4</translation>
    </message>
    <message>
        <source>Os prémios das apostas de %1 concursos não foram calculados.</source>
        <translation>Le vincite delle giocate di %1 estrazioni non sono state calcolate.</translation>
    </message>
    <message>
        <source>Linha %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>… e mais %1 linhas recusadas.</source>
        <translation>… e altre %1 righe rifiutate.</translation>
    </message>
    <message>
        <source>Guarde ou cancele primeiro a alteração em curso no registo de chaves.</source>
        <translation>Prima salva o annulla la modifica in corso nel registro delle estrazioni.</translation>
    </message>
    <message>
        <source>o concurso %1 está registado com a data %2</source>
        <translation>l&apos;estrazione %1 è registrata con la data %2</translation>
    </message>
    <message>
        <source>o dia %1 está registado como concurso %2</source>
        <translation>il %1 è registrato come estrazione %2</translation>
    </message>
    <message>
        <source>a linha tem %1 campos e o cabeçalho tem %2</source>
        <translation>la riga ha %1 campi e l&apos;intestazione ne ha %2</translation>
    </message>
    <message>
        <source>a data %1 não é de um concurso já sorteado (o primeiro foi a %2)</source>
        <translation>la data %1 non è di un&apos;estrazione già avvenuta (la prima è stata il %2)</translation>
    </message>
    <message>
        <source>O ficheiro %1 não existe.</source>
        <translation>Il file %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 não é um ficheiro comum e não pode ser importado.</source>
        <translation>%1 non è un file normale e non può essere importato.</translation>
    </message>
    <message>
        <source>O ficheiro %1 tem %2 MB e um ficheiro de resultados tem no máximo %3 MB.</source>
        <translation>Il file %1 è di %2 MB e un file di risultati è al massimo di %3 MB.</translation>
    </message>
    <message>
        <source>O ficheiro %1 tem mais de %2 MB e não pode ser importado.</source>
        <translation>Il file %1 supera i %2 MB e non può essere importato.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser lido: %2</source>
        <translation>Non è stato possibile leggere il file %1: %2</translation>
    </message>
    <message>
        <source>Concursos fechados mantidos como estavam, com valores diferentes no ficheiro: %1</source>
        <translation>Estrazioni chiuse lasciate com&apos;erano, con valori diversi nel file: %1</translation>
    </message>
    <message>
        <source>chave %1 → %2</source>
        <translation>combinazione %1 → %2</translation>
    </message>
    <message>
        <source>ilegível</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>%1: falta no registo</source>
        <translation>%1: manca nel registro</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1, vencedores: %2 → %3</source>
        <translation>%1, vincitori: %2 → %3</translation>
    </message>
    <message>
        <source>%1 linhas de resultados a mais</source>
        <translation>%1 righe di risultati in più</translation>
    </message>
    <message>
        <source>… e mais %1 concursos.</source>
        <translation>… e altre %1 estrazioni.</translation>
    </message>
    <message>
        <source>O ficheiro não é um ficheiro de resultados oficiais: o cabeçalho não é texto UTF-8 nem Latin-1.</source>
        <translation>Il file non è un file di risultati ufficiali: la sua intestazione non è testo UTF-8 né Latin-1.</translation>
    </message>
    <message>
        <source>a estrela %1 não existia a %2: as estrelas eram então de 1 a %3</source>
        <translation>la stella %1 non esisteva il %2: le stelle andavano allora da 1 a %3</translation>
    </message>
    <message>
        <source>o ficheiro não tem as colunas do %1.º prémio, que os concursos desde %2 têm</source>
        <translation>il file non ha le colonne del %1º premio, che le estrazioni hanno dal %2</translation>
    </message>
    <message>
        <source>o %1 (&quot;%2&quot; vencedores, valor &quot;%3&quot;) não existia a %4: só há prémio para 2 números desde %5</source>
        <translation>il %1 (&quot;%2&quot; vincitori, valore &quot;%3&quot;) non esisteva il %4: 2 numeri da soli vincono solo dal %5</translation>
    </message>
    <message>
        <source>%1, linha %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <source>Concurso %1 (%2): %3 ganhos</source>
        <translation>Estrazione %1 (%2): %3 vinti</translation>
    </message>
    <message>
        <source>Concurso %1 (%2): nada ganho</source>
        <translation>Estrazione %1 (%2): nessuna vincita</translation>
    </message>
    <message>
        <source>Prémios das suas apostas:</source>
        <translation>Vincite delle sue giocate:</translation>
    </message>
</context>
<context>
    <name>SorteiraApplication</name>
    <message>
        <source>Não foi possível concluir a operação pedida.</source>
        <translation>Non è stato possibile completare l&apos;operazione richiesta.</translation>
    </message>
    <message>
        <source>Não foi possível concluir &quot;%1&quot;.</source>
        <translation>Non è stato possibile completare &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O que já estava guardado não foi alterado. Pode tentar de novo; se o erro se repetir, verifique o espaço livre no disco, feche o programa e abra-o outra vez. Os pormenores técnicos estão em &quot;Mais detalhes&quot;.</source>
        <translation>Nulla di quanto era già salvato è stato modificato. Puoi riprovare; se l&apos;errore si ripete, controlla lo spazio libero sul disco, chiudi il programma e riaprilo. I dettagli tecnici si trovano in &quot;Altri dettagli&quot;.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>O ficheiro %1 não pôde ser guardado: %2</source>
        <translation>Non è stato possibile salvare il file %1: %2</translation>
    </message>
    <message>
        <source>Os seus dados ficam na pasta de trabalho &quot;%1&quot; e serão usados no próximo arranque.</source>
        <translation>I tuoi dati restano nella cartella di lavoro &quot;%1&quot; e verranno usati al prossimo avvio.</translation>
    </message>
    <message>
        <source>Dados danificados</source>
        <translation>Dati danneggiati</translation>
    </message>
    <message>
        <source>Não foi possível criar o ficheiro de bloqueio na pasta &quot;%1&quot;: %2.
O programa vai fechar.</source>
        <translation>Non è stato possibile creare il file di blocco nella cartella &quot;%1&quot;: %2.
Il programma verrà chiuso.</translation>
    </message>
    <message>
        <source>A cópia de segurança foi reposta.<byte value="xd"/>Os dados que havia antes ficaram na pasta &quot;%1&quot;.</source>
        <translation>La copia di backup è stata ripristinata.<byte value="xd"/>I dati precedenti sono rimasti nella cartella &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A última alteração dos ficheiros de dados foi interrompida antes de estar completa.<byte value="xd"/>Os dados ficam como estavam antes dela.</source>
        <translation>L&apos;ultima modifica dei file di dati si è interrotta prima di essere completata.<byte value="xd"/>I dati restano come erano prima di quella modifica.</translation>
    </message>
    <message>
        <source>Da última vez os ficheiros de dados não puderam ser guardados.<byte value="xd"/>Os dados dessa sessão foram recuperados da pasta de trabalho e serão guardados quando o programa fechar.</source>
        <translation>L&apos;ultima volta non è stato possibile salvare i file di dati.<byte value="xd"/>I dati di quella sessione sono stati recuperati dalla cartella di lavoro e verranno salvati alla chiusura del programma.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Mais detalhes</source>
        <translation>Altri dettagli</translation>
    </message>
</context>
<context>
    <name>TPrintAllBets</name>
    <message>
        <source>Boletim</source>
        <translation>Schedina</translation>
    </message>
    <message>
        <source>Aposta</source>
        <translation>Giocata</translation>
    </message>
    <message>
        <source>Valor(€)</source>
        <translation>Costo (€)</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Apostas do Euromilhões</source>
        <translation>Giocate EuroMillions</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>de</source>
        <translation>di</translation>
    </message>
</context>
<context>
    <name>TPrintAllKeys</name>
    <message>
        <source>Sorteio n.</source>
        <translation>Estrazione n.</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Data dell&apos;estrazione:</translation>
    </message>
    <message>
        <source>Números da chave:</source>
        <translation>Numeri vincenti:</translation>
    </message>
    <message>
        <source>Estrelas da chave:</source>
        <translation>Stelle vincenti:</translation>
    </message>
    <message>
        <source>País vencedor:</source>
        <translation>Paese vincitore:</translation>
    </message>
    <message>
        <source>Prémio</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>N. de Vencedores</source>
        <translation>N. vincitori</translation>
    </message>
    <message>
        <source>Valor (€)</source>
        <translation>Quota (€)</translation>
    </message>
    <message>
        <source>Chaves do Euromilhões</source>
        <translation>Estrazioni EuroMillions</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>de</source>
        <translation>di</translation>
    </message>
</context>
<context>
    <name>TPrintBet</name>
    <message>
        <source>Boletim</source>
        <translation>Schedina</translation>
    </message>
    <message>
        <source>Aposta</source>
        <translation>Giocata</translation>
    </message>
    <message>
        <source>Valor(€)</source>
        <translation>Costo (€)</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Apostas do Euromilhões</source>
        <translation>Giocate EuroMillions</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>de</source>
        <translation>di</translation>
    </message>
</context>
<context>
    <name>TPrintKeys</name>
    <message>
        <source>Sorteio n.</source>
        <translation>Estrazione n.</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Data dell&apos;estrazione:</translation>
    </message>
    <message>
        <source>Números da chave:</source>
        <translation>Numeri vincenti:</translation>
    </message>
    <message>
        <source>Estrelas da chave:</source>
        <translation>Stelle vincenti:</translation>
    </message>
    <message>
        <source>País vencedor:</source>
        <translation>Paese vincitore:</translation>
    </message>
    <message>
        <source>Prémio</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>N. de Vencedores</source>
        <translation>N. vincitori</translation>
    </message>
    <message>
        <source>Valor (€)</source>
        <translation>Quota (€)</translation>
    </message>
    <message>
        <source>Chaves do Euromilhões</source>
        <translation>Estrazioni EuroMillions</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>de</source>
        <translation>di</translation>
    </message>
</context>
<context>
    <name>TPrintStatistics</name>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>de</source>
        <translation>di</translation>
    </message>
</context>
<context>
    <name>TViewRel</name>
    <message>
        <source>Relatórios guardados (*.qrp *.QRP)</source>
        <translation>Report salvati (*.qrp *.QRP)</translation>
    </message>
    <message>
        <source>Abrir um relatório guardado</source>
        <translation>Apri un report salvato</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>de</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Ficheiros QuickRep (*.qrp)|*.qrp</source>
        <translation>File QuickRep (*.qrp)|*.qrp</translation>
    </message>
    <message>
        <source>Ficheiros Adobe PDF(*.pdf)|*.pdf</source>
        <translation>File Adobe PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Ficheiros Microsoft Excel(*.xls)|*.xls</source>
        <translation>File Microsoft Excel (*.xls)|*.xls</translation>
    </message>
    <message>
        <source>Ficheiros HTML(*.html)|*.html</source>
        <translation>File HTML (*.html)|*.html</translation>
    </message>
    <message>
        <source>Ficheiros TXT(*.txt)|*.txt</source>
        <translation>File TXT (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Selecção da página: de 1 até</source>
        <translation>Selezione della pagina: da 1 a</translation>
    </message>
    <message>
        <source>Digite o número da página:</source>
        <translation>Inserisci il numero della pagina:</translation>
    </message>
    <message>
        <source>Guardar como</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Sem resultados.</source>
        <translation>Nessun risultato.</translation>
    </message>
    <message>
        <source>O ficheiro não existe.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>Sem título</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Pré-visualizar o relatório</source>
        <translation>Anteprima del report</translation>
    </message>
    <message>
        <source>imprimir|imprime o relatório</source>
        <translation>stampa|stampa il report</translation>
    </message>
    <message>
        <source>abrir(QRP)|abre um relatório no formato quick report (qrp)</source>
        <translation>apri(QRP)|apre un report in formato quick report (qrp)</translation>
    </message>
    <message>
        <source>guardar(QRP)|guardar no formato quick report (qrp)</source>
        <translation>salva(QRP)|salva in formato quick report (qrp)</translation>
    </message>
    <message>
        <source>guardar(PDF)|guardar no formato acrobat reader (pdf)</source>
        <translation>salva(PDF)|salva in formato acrobat reader (pdf)</translation>
    </message>
    <message>
        <source>guardar(XLS)|guardar no formato Microsoft Excel (xls)</source>
        <translation>salva(XLS)|salva in formato Microsoft Excel (xls)</translation>
    </message>
    <message>
        <source>guardar(HTML)|guardar no formato html</source>
        <translation>salva(HTML)|salva in formato html</translation>
    </message>
    <message>
        <source>guardar(TXT)|guardar no formato txt</source>
        <translation>salva(TXT)|salva in formato txt</translation>
    </message>
    <message>
        <source>primeira página|ir para a primeira página</source>
        <translation>prima pagina|vai alla prima pagina</translation>
    </message>
    <message>
        <source>página anterior|ir para a página anterior</source>
        <translation>pagina precedente|vai alla pagina precedente</translation>
    </message>
    <message>
        <source>página seguinte|ir para a página seguinte</source>
        <translation>pagina successiva|vai alla pagina successiva</translation>
    </message>
    <message>
        <source>última página|ir para a última página</source>
        <translation>ultima pagina|vai all&apos;ultima pagina</translation>
    </message>
    <message>
        <source>miniaturas|esconder ou mostrar miniaturas</source>
        <translation>miniature|nascondi o mostra le miniature</translation>
    </message>
    <message>
        <source>ir para|procurar outra página</source>
        <translation>vai a|passa a un&apos;altra pagina</translation>
    </message>
    <message>
        <source>altura|mostra a página em altura</source>
        <translation>altezza|mostra la pagina intera in altezza</translation>
    </message>
    <message>
        <source>largura|mostra a página à largura</source>
        <translation>larghezza|adatta la pagina alla larghezza</translation>
    </message>
    <message>
        <source>100%|zoom a 100%</source>
        <translation>100%|zoom al 100%</translation>
    </message>
    <message>
        <source>zoom(-)|diminui o zoom da página</source>
        <translation>zoom(-)|riduce lo zoom della pagina</translation>
    </message>
    <message>
        <source>zoom(+)|aumenta o zoom da página</source>
        <translation>zoom(+)|aumenta lo zoom della pagina</translation>
    </message>
    <message>
        <source>procurar</source>
        <translation>cerca</translation>
    </message>
    <message>
        <source>sair|fechar esta janela</source>
        <translation>esci|chiudi questa finestra</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Digite o texto: </source>
        <translation>Inserisci il testo: </translation>
    </message>
    <message>
        <source>Procurar texto</source>
        <translation>Cerca testo</translation>
    </message>
    <message>
        <source>O ficheiro %1 não foi escrito: %2</source>
        <translation>Il file %1 non è stato scritto: %2</translation>
    </message>
    <message>
        <source>O relatório %1 não pode ser aberto: %2</source>
        <translation>Il report %1 non può essere aperto: %2</translation>
    </message>
</context>
<context>
    <name>TdlgAbout</name>
    <message>
        <source>Versão</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Leia-me</source>
        <translation>Leggimi</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Agradecimentos</source>
        <translation>Ringraziamenti</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Acerca do programa</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Informação sobre Sorteira</source>
        <translation>Informazioni su Sorteira</translation>
    </message>
    <message>
        <source>Um programa para jogadores do EuroMilhões.
© 2026 A equipa do Sorteira. Todos os direitos reservados.</source>
        <translation>Un programma per i giocatori di EuroMillions.
© 2026 Il team di Sorteira. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>TdlgBets</name>
    <message>
        <source>Apostas</source>
        <translation>giocate</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Costo:</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Quer eliminar</source>
        <translation>Vuoi eliminare</translation>
    </message>
    <message>
        <source>Valor das Apostas:</source>
        <translation>Importo giocato:</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>O boletim vai ter o nome:</source>
        <translation>La schedina avrà il nome:</translation>
    </message>
    <message>
        <source>Seleccione, no máximo, 11 números.</source>
        <translation>Seleziona al massimo 11 numeri.</translation>
    </message>
    <message>
        <source>Com 11 números, seleccione 2 estrelas.</source>
        <translation>Con 11 numeri, seleziona 2 stelle.</translation>
    </message>
    <message>
        <source>Com 10 números, seleccione 3 estrelas.</source>
        <translation>Con 10 numeri, seleziona 3 stelle.</translation>
    </message>
    <message>
        <source>Com 9 números, seleccione 4 estrelas.</source>
        <translation>Con 9 numeri, seleziona 4 stelle.</translation>
    </message>
    <message>
        <source>Com 8 números, seleccione 5 estrelas.</source>
        <translation>Con 8 numeri, seleziona 5 stelle.</translation>
    </message>
    <message>
        <source>Com 7 números, seleccione 9 estrelas.</source>
        <translation>Con 7 numeri, seleziona 9 stelle.</translation>
    </message>
    <message>
        <source>As apostas múltiplas só são aceites na 1ª coluna.</source>
        <translation>I sistemi sono ammessi solo nella 1ª colonna.</translation>
    </message>
    <message>
        <source>A 1ª aposta não está completa.</source>
        <translation>La 1ª giocata è incompleta.</translation>
    </message>
    <message>
        <source>A 2ª aposta não está completa.</source>
        <translation>La 2ª giocata è incompleta.</translation>
    </message>
    <message>
        <source>A 3ª aposta não está completa.</source>
        <translation>La 3ª giocata è incompleta.</translation>
    </message>
    <message>
        <source>A 4ª aposta não está completa.</source>
        <translation>La 4ª giocata è incompleta.</translation>
    </message>
    <message>
        <source>[seleccionar]</source>
        <translation>[seleziona]</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>Le modifiche non sono state salvate.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>Salvare ora?</translation>
    </message>
    <message>
        <source>1 APOSTA</source>
        <translation>1 GIOCATA</translation>
    </message>
    <message>
        <source>2 APOSTAS</source>
        <translation>2 GIOCATE</translation>
    </message>
    <message>
        <source>3 APOSTAS</source>
        <translation>3 GIOCATE</translation>
    </message>
    <message>
        <source>4 APOSTAS</source>
        <translation>4 GIOCATE</translation>
    </message>
    <message>
        <source>5 APOSTAS</source>
        <translation>5 GIOCATE</translation>
    </message>
    <message>
        <source>Múltiplas</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Simples</source>
        <translation>Singole</translation>
    </message>
    <message>
        <source>novo boletim</source>
        <translation>nuova schedina</translation>
    </message>
    <message>
        <source>guardar alterações</source>
        <translation>salva le modifiche</translation>
    </message>
    <message>
        <source>cancelar alterações</source>
        <translation>annulla le modifiche</translation>
    </message>
    <message>
        <source>eliminar boletim</source>
        <translation>elimina la schedina</translation>
    </message>
    <message>
        <source>imprimir boletim</source>
        <translation>stampa la schedina</translation>
    </message>
    <message>
        <source>imprimir todos os boletins</source>
        <translation>stampa tutte le schedine</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Gerar Apostas</source>
        <translation>Genera giocate</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Concurso:</source>
        <translation>Estrazione:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Boletim:</source>
        <translation>Schedina:</translation>
    </message>
    <message>
        <source>clique para mostrar as apostas dos boletins</source>
        <translation>fai clic per mostrare le giocate delle schedine</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Numeri</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Stelle</translation>
    </message>
    <message>
        <source>Tipo de Apostas:</source>
        <translation>Tipo di giocata:</translation>
    </message>
    <message>
        <source>Seja responsável, aposte com moderação!</source>
        <translation>Gioca responsabilmente!</translation>
    </message>
    <message>
        <source>Apostas Aleatórias:</source>
        <translation>Giocate casuali:</translation>
    </message>
    <message>
        <source>Apostas simples aleatórias</source>
        <translation>Giocate casuali</translation>
    </message>
    <message>
        <source>Aposta múltipla aleatória</source>
        <translation>Sistema casuale</translation>
    </message>
    <message>
        <source>%1 N + %2 E</source>
        <translation>%1 N + %2 S</translation>
    </message>
    <message>
        <source>Aposta %1</source>
        <translation>Giocata %1</translation>
    </message>
    <message>
        <source>1 Aposta</source>
        <translation>1 giocata</translation>
    </message>
</context>
<context>
    <name>TdlgKeys</name>
    <message>
        <source>O concurso %1 de %2 não pode ser registado: a data tem de ser uma terça-feira ou sexta-feira e a chave da forma número/ano.</source>
        <translation>L&apos;estrazione %1 del %2 non può essere registrata: la data deve essere un martedì o un venerdì e il codice deve avere la forma numero/anno.</translation>
    </message>
    <message>
        <source>e o seu boletim</source>
        <translation>e la sua schedina</translation>
    </message>
    <message>
        <source>e os seus %1 boletins</source>
        <translation>e le sue %1 schedine</translation>
    </message>
    <message>
        <source>Falta o ficheiro Tavorin.DLL no computador.</source>
        <translation>Il file Tavorin.DLL non è presente sul computer.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Foi registado o Concurso com o número</source>
        <translation>È stata registrata l&apos;estrazione numero</translation>
    </message>
    <message>
        <source>Depois do sorteio, insira os números e estrelas e os resultados oficiais do concurso.</source>
        <translation>Dopo l&apos;estrazione, inserisci i numeri, le stelle e i risultati ufficiali.</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Quer eliminar</source>
        <translation>Vuoi eliminare</translation>
    </message>
    <message>
        <source>Registar o concurso</source>
        <translation>Registrare l&apos;estrazione</translation>
    </message>
    <message>
        <source>Quer imprimir também os resultados?</source>
        <translation>Vuoi stampare anche i risultati?</translation>
    </message>
    <message>
        <source>A chave tem 5 números e 2 estrelas.</source>
        <translation>La combinazione vincente ha 5 numeri e 2 stelle.</translation>
    </message>
    <message>
        <source>Semana</source>
        <translation>settimana</translation>
    </message>
    <message>
        <source>Actualização em curso, aguarde por favor...</source>
        <translation>Aggiornamento in corso, attendi…</translation>
    </message>
    <message>
        <source>Concurso n.</source>
        <translation>Estrazione n.</translation>
    </message>
    <message>
        <source>Boletim  -  Aposta  -  Prémio  -  Valor</source>
        <translation>Schedina  -  Giocata  -  Premio  -  Importo</translation>
    </message>
    <message>
        <source>Total de Prémios ------&gt;</source>
        <translation>Totale vincite ------&gt;</translation>
    </message>
    <message>
        <source>O sorteio ainda não foi registado.</source>
        <translation>L&apos;estrazione non è ancora stata registrata.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>Le modifiche non sono state salvate.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>Salvare ora?</translation>
    </message>
    <message>
        <source>Apostas do concurso n.</source>
        <translation>Giocate dell&apos;estrazione n.</translation>
    </message>
    <message>
        <source>https://www.euro-millions.com/results/</source>
        <translation>https://www.euro-millions.com/results/</translation>
    </message>
    <message>
        <source>Os dados deste concurso estão danificados:</source>
        <translation>I dati di questa estrazione sono danneggiati:</translation>
    </message>
    <message>
        <source>Aposta danificada: %1</source>
        <translation>Giocata danneggiata: %1</translation>
    </message>
    <message>
        <source>os prémios não cabem numa quantia</source>
        <translation>le vincite superano l&apos;importo massimo rappresentabile</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Giocate</translation>
    </message>
    <message>
        <source>registar novo concurso</source>
        <translation>registra una nuova estrazione</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>salva</translation>
    </message>
    <message>
        <source>cancelar</source>
        <translation>annulla</translation>
    </message>
    <message>
        <source>eliminar chave</source>
        <translation>elimina l&apos;estrazione</translation>
    </message>
    <message>
        <source>imprimir a chave</source>
        <translation>stampa l&apos;estrazione</translation>
    </message>
    <message>
        <source>imprimir todas as chaves</source>
        <translation>stampa tutte le estrazioni</translation>
    </message>
    <message>
        <source>pesquisa de chave</source>
        <translation>cerca una combinazione</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>seleccione o sorteio</source>
        <translation>seleziona l&apos;estrazione</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Data dell&apos;estrazione:</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Numeri</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Stelle</translation>
    </message>
    <message>
        <source>Boletim</source>
        <translation>Schedina</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Resultados oficiais do sorteio:</source>
        <translation>Risultati ufficiali dell&apos;estrazione:</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Premi</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Vencedores</source>
        <translation>Vincitori</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>País vencedor do 1. prémio deste concurso:</source>
        <translation>Jackpot vinto in:</translation>
    </message>
    <message>
        <source>Lista de prémios do concurso:</source>
        <translation>Vincite in questa estrazione:</translation>
    </message>
    <message>
        <source>Não existe nenhum concurso com a chave %1.</source>
        <translation>Non esiste nessuna estrazione con il codice %1.</translation>
    </message>
    <message>
        <source>O valor do %1 não foi aceite: &quot;%2&quot;.</source>
        <translation>L&apos;importo del %1 non è stato accettato: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Escreva só algarismos, sem separador de milhares, com até 4 casas decimais depois de &quot;%1&quot; (por exemplo %2).</source>
        <translation>Scrivi solo cifre, senza separatore delle migliaia, con al massimo 4 decimali dopo &quot;%1&quot; (per esempio %2).</translation>
    </message>
    <message>
        <source>O número de vencedores do %1 não foi aceite: &quot;%2&quot;.</source>
        <translation>Il numero di vincitori del %1 non è stato accettato: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Escreva um número inteiro de 0 a %1, só com algarismos.</source>
        <translation>Scrivi un numero intero da 0 a %1, solo con cifre.</translation>
    </message>
    <message>
        <source>domingo</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>segunda-feira</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>terça-feira</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>quarta-feira</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>quinta-feira</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>sexta-feira</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>sábado</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation>1ª categoria</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation>5 punti + 2 stelle</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation>2ª categoria</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation>5 punti + 1 stella</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation>3ª categoria</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation>5 punti</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation>4ª categoria</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation>4 punti + 2 stelle</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation>5ª categoria</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation>4 punti + 1 stella</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation>6ª categoria</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation>3 punti + 2 stelle</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation>7ª categoria</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation>4 punti</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation>8ª categoria</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation>2 punti + 2 stelle</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation>9ª categoria</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation>3 punti + 1 stella</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation>10ª categoria</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation>3 punti</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation>11ª categoria</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation>1 punto + 2 stelle</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation>12ª categoria</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation>2 punti + 1 stella</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation>13ª categoria</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation>2 punti</translation>
    </message>
    <message>
        <source>Sem prémio</source>
        <translation>Nessuna vincita</translation>
    </message>
    <message>
        <source>Importar resultados oficiais</source>
        <translation>Importa i risultati ufficiali</translation>
    </message>
    <message>
        <source>Resultados oficiais (*.csv);;Todos os ficheiros (*)</source>
        <translation>Risultati ufficiali (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Importar resultados oficiais…</source>
        <translation>Importa i risultati ufficiali…</translation>
    </message>
    <message>
        <source>A importar resultados oficiais…</source>
        <translation>Importazione dei risultati ufficiali…</translation>
    </message>
    <message>
        <source>O concurso %1 já está registado; verifique a data do concurso mais recente.</source>
        <translation>L&apos;estrazione %1 è già registrata; controlla la data dell&apos;estrazione più recente.</translation>
    </message>
    <message>
        <source>O dia %1 já está registado como concurso %2; verifique a data do concurso mais recente.</source>
        <translation>Il %1 è già registrato come estrazione %2; controlla la data dell&apos;estrazione più recente.</translation>
    </message>
    <message>
        <source>Actualizar resultados</source>
        <translation>Aggiorna i risultati</translation>
    </message>
    <message>
        <source>transfere os resultados oficiais mais recentes e regista os concursos novos</source>
        <translation>scarica i risultati ufficiali più recenti e registra le nuove estrazioni</translation>
    </message>
    <message numerus="yes">
        <source>O ficheiro tem valores diferentes dos registados para %n concurso(s) fechado(s):</source>
        <translation>
            <numerusform>Il file ha valori diversi da quelli registrati per %n estrazione chiusa:</numerusform>
            <numerusform>Il file ha valori diversi da quelli registrati per %n estrazioni chiuse:</numerusform>
        </translation>
    </message>
    <message>
        <source>Substituir os valores registados pelos do ficheiro? Com &quot;Não&quot; os concursos fechados ficam como estão e o resto é importado.</source>
        <translation>Sostituire i valori registrati con quelli del file? Con &quot;No&quot; le estrazioni chiuse restano come sono e il resto viene importato.</translation>
    </message>
    <message>
        <source>A transferir os resultados oficiais…</source>
        <translation>Download dei risultati ufficiali…</translation>
    </message>
    <message>
        <source>A registar os resultados oficiais…</source>
        <translation>Registrazione dei risultati ufficiali…</translation>
    </message>
    <message>
        <source>A transferir os resultados oficiais: arquivo %1 de %2 (%3)…</source>
        <translation>Download dei risultati ufficiali: archivio %1 di %2 (%3)…</translation>
    </message>
    <message>
        <source>Resultados oficiais registados</source>
        <translation>Risultati ufficiali registrati</translation>
    </message>
</context>
<context>
    <name>TdlgMSN</name>
    <message>
        <source>Actualização</source>
        <translation>Attendi</translation>
    </message>
    <message>
        <source>Por favor, aguarde ...</source>
        <translation>Attendi…</translation>
    </message>
    <message>
        <source>Este processo pode ser demorado.</source>
        <translation>Può richiedere un po&apos; di tempo.</translation>
    </message>
</context>
<context>
    <name>TdlgMain</name>
    <message>
        <source>Sorteira - Registo de Apostas</source>
        <translation>Sorteira - Registro giocate</translation>
    </message>
    <message>
        <source>Sorteira - Registo de Chaves</source>
        <translation>Sorteira - Registro estrazioni</translation>
    </message>
    <message>
        <source>Sorteira - O programa</source>
        <translation>Sorteira - Il programma</translation>
    </message>
    <message>
        <source>Sorteira - Acerca do programa</source>
        <translation>Sorteira - Informazioni sul programma</translation>
    </message>
    <message>
        <source>Sorteira - Prémios ganhos</source>
        <translation>Sorteira - Vincite</translation>
    </message>
    <message>
        <source>Sorteira - Estatísticas das apostas e dos sorteios</source>
        <translation>Sorteira - Statistiche delle giocate e delle estrazioni</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>Le modifiche non sono state salvate.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>Salvare ora?</translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation>1ª categoria</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation>2ª categoria</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation>3ª categoria</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation>4ª categoria</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation>5ª categoria</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation>6ª categoria</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation>7ª categoria</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation>8ª categoria</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation>9ª categoria</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation>10ª categoria</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation>11ª categoria</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation>12ª categoria</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation>13ª categoria</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation>5 punti + 2 stelle</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation>5 punti + 1 stella</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation>5 punti</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation>4 punti + 2 stelle</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation>4 punti + 1 stella</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation>3 punti + 2 stelle</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation>4 punti</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation>2 punti + 2 stelle</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation>3 punti + 1 stella</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation>3 punti</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation>1 punto + 2 stelle</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation>2 punti + 1 stella</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation>2 punti</translation>
    </message>
    <message>
        <source>[não atribuído]</source>
        <translation>[non assegnato]</translation>
    </message>
    <message>
        <source>Áustria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Bélgica</source>
        <translation>Belgio</translation>
    </message>
    <message>
        <source>Espanha</source>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>França</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Irlanda</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Luxemburgo</source>
        <translation>Lussemburgo</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message>
        <source>Reino Unido</source>
        <translation>Regno Unito</translation>
    </message>
    <message>
        <source>Suíça</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>Actualização</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Gen</translation>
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
        <translation>Mag</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Lug</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Ago</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ott</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dez</source>
        <translation>Dic</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-portugues.exe&apos;&apos; no computador.</source>
        <translation>Il file &apos;&apos;video-portugues.exe&apos;&apos; non è presente sul computer.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-english.exe&apos;&apos; no computador.</source>
        <translation>Il file &apos;&apos;video-english.exe&apos;&apos; non è presente sul computer.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-espanhol.exe&apos;&apos; no computador.</source>
        <translation>Il file &apos;&apos;video-espanhol.exe&apos;&apos; non è presente sul computer.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-français.exe&apos;&apos; no computador.</source>
        <translation>Il file &apos;&apos;video-français.exe&apos;&apos; non è presente sul computer.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-deutsch.exe&apos;&apos; no computador.</source>
        <translation>Il file &apos;&apos;video-deutsch.exe&apos;&apos; non è presente sul computer.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-italiano.exe&apos;&apos; no computador.</source>
        <translation>Il file &apos;&apos;video-italiano.exe&apos;&apos; non è presente sul computer.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão.</source>
        <translation>È disponibile una nuova versione.</translation>
    </message>
    <message>
        <source>Actualizar agora?</source>
        <translation>Aggiornare ora?</translation>
    </message>
    <message>
        <source>Actualizações</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Não existe nova versão.</source>
        <translation>Non esiste una nuova versione.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Il programma è aggiornato.</translation>
    </message>
    <message>
        <source>Euromilhões...?</source>
        <translation>EuroMillions…?</translation>
    </message>
    <message>
        <source>Registo de Apostas</source>
        <translation>Registro giocate</translation>
    </message>
    <message>
        <source>Registo de Chaves</source>
        <translation>Registro estrazioni</translation>
    </message>
    <message>
        <source>Prémios ganhos</source>
        <translation>Vincite</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Acerca do programa</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Dicas &amp;&amp; Truques...</source>
        <translation>Suggerimenti &amp;&amp; trucchi…</translation>
    </message>
    <message>
        <source>Ver Estatísticas</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Introdução</source>
        <translation>Introduzione</translation>
    </message>
    <message>
        <source>APOSTAS</source>
        <translation>GIOCATE</translation>
    </message>
    <message>
        <source>CONCURSOS</source>
        <translation>ESTRAZIONI</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Vincite</translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Fechar o programa</source>
        <translation>Chiudi programma</translation>
    </message>
    <message>
        <source>Mudar o idioma fecha o programa e abre-o de novo no idioma escolhido.</source>
        <translation>Cambiare lingua chiude il programma e lo riapre nella lingua scelta.</translation>
    </message>
    <message>
        <source>Mudar agora?</source>
        <translation>Cambiare ora?</translation>
    </message>
    <message>
        <source>Exportar dados</source>
        <translation>Esporta i dati</translation>
    </message>
    <message>
        <source>Cópia de segurança</source>
        <translation>Copia di backup</translation>
    </message>
    <message>
        <source>Cópias de segurança (*.sorteira-backup)</source>
        <translation>Copie di backup (*.sorteira-backup)</translation>
    </message>
    <message>
        <source>Repor cópia de segurança</source>
        <translation>Ripristina una copia di backup</translation>
    </message>
    <message>
        <source>Cópias de segurança (*.sorteira-backup);;Todos os ficheiros (*)</source>
        <translation>Copie di backup (*.sorteira-backup);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Importar resultados oficiais…</source>
        <translation>Importa i risultati ufficiali…</translation>
    </message>
    <message>
        <source>Exportar dados…</source>
        <translation>Esporta i dati…</translation>
    </message>
    <message>
        <source>Cópia de segurança…</source>
        <translation>Crea una copia di backup…</translation>
    </message>
    <message>
        <source>Repor cópia de segurança…</source>
        <translation>Ripristina una copia di backup…</translation>
    </message>
    <message>
        <source>A pasta %1 já tem os ficheiros %2.<byte value="xd"/>Quer substituí-los?</source>
        <translation>La cartella %1 contiene già i file %2.<byte value="xd"/>Vuoi sostituirli?</translation>
    </message>
    <message>
        <source>Os dados foram exportados para a pasta %1.</source>
        <translation>I dati sono stati esportati nella cartella %1.</translation>
    </message>
    <message>
        <source>A cópia de segurança foi guardada em %1.</source>
        <translation>La copia di backup è stata salvata in %1.</translation>
    </message>
    <message>
        <source>Repor a cópia de segurança de %1 (versão %2 do programa)?</source>
        <translation>Ripristinare la copia di backup del %1 (versione %2 del programma)?</translation>
    </message>
    <message>
        <source>Os dados actuais são postos de lado numa pasta do programa, e o programa recomeça com os dados da cópia.</source>
        <translation>I dati attuali vengono messi da parte in una cartella del programma, e il programma riparte con i dati della copia.</translation>
    </message>
    <message>
        <source>A cópia de segurança será reposta quando o programa recomeçar.</source>
        <translation>La copia di backup verrà ripristinata al riavvio del programma.</translation>
    </message>
    <message>
        <source>Fechar o programa e instalar a nova versão agora?</source>
        <translation>Chiudere il programma e installare subito la nuova versione?</translation>
    </message>
    <message>
        <source>O ficheiro da nova versão foi alterado depois de transferido e foi apagado.</source>
        <translation>Il file della nuova versione è stato modificato dopo il download ed è stato eliminato.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o instalador %1. Pode instalá-lo mais tarde a partir da pasta do programa.</source>
        <translation>Non è stato possibile aprire il programma di installazione %1. Puoi installarlo più tardi dalla cartella del programma.</translation>
    </message>
    <message>
        <source>Actualizar resultados</source>
        <translation>Aggiorna i risultati</translation>
    </message>
    <message>
        <source>A janela aberta a partir da janela de trabalho ainda está aberta. Feche-a primeiro e depois escolha outra vez.</source>
        <translation>Una finestra aperta dalla finestra di lavoro è ancora aperta. Chiudila prima e poi scegli di nuovo.</translation>
    </message>
    <message>
        <source>Resultados oficiais registados</source>
        <translation>Risultati ufficiali registrati</translation>
    </message>
    <message>
        <source>&amp;Ficheiro</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Vídeo de Ajuda</source>
        <translation>&amp;Video di aiuto</translation>
    </message>
</context>
<context>
    <name>TdlgPrizes</name>
    <message>
        <source>Semana</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Introduza valores entre 1 e 53.</source>
        <translation>Inserisci valori tra 1 e 53.</translation>
    </message>
    <message>
        <source>A 1. semana não pode ser posterior à 2. semana.</source>
        <translation>La 1ª settimana non può essere successiva alla 2ª settimana.</translation>
    </message>
    <message>
        <source>--&gt; Total =</source>
        <translation>--&gt; Totale =</translation>
    </message>
    <message>
        <source>Evolução dos prémios no Ano de</source>
        <translation>Andamento delle vincite nell&apos;anno</translation>
    </message>
    <message>
        <source>Ver gráfico das semanas</source>
        <translation>Mostra il grafico delle settimane</translation>
    </message>
    <message>
        <source>Datas ou Semanas</source>
        <translation>Date o settimane</translation>
    </message>
    <message>
        <source>Anos e Meses</source>
        <translation>Anni e mesi</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Seleccione a data</source>
        <translation>Scegli la data</translation>
    </message>
    <message>
        <source>Mês Anterior</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Mês Seguinte</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Ano Anterior</source>
        <translation>Anno precedente</translation>
    </message>
    <message>
        <source>Ano Seguinte</source>
        <translation>Anno successivo</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Vincite</translation>
    </message>
    <message>
        <source>Gastos</source>
        <translation>Spese</translation>
    </message>
    <message>
        <source>Euromilhões - Terça:</source>
        <translation>Martedì:</translation>
    </message>
    <message>
        <source>Euromilhões - Sexta:</source>
        <translation>Venerdì:</translation>
    </message>
    <message>
        <source>Total de Prémios:</source>
        <translation>Totale vincite:</translation>
    </message>
    <message>
        <source>Total de Gastos:</source>
        <translation>Totale spese:</translation>
    </message>
    <message>
        <source>Seleccione sempre o dia do último concurso da semana - Sexta-Feira.</source>
        <translation>Scegli sempre il giorno dell&apos;ultima estrazione della settimana: venerdì.</translation>
    </message>
    <message>
        <source>[seleccione o ano]</source>
        <translation>[scegli l&apos;anno]</translation>
    </message>
    <message>
        <source>da semana</source>
        <translation>dalla settimana</translation>
    </message>
    <message>
        <source>até à semana</source>
        <translation>alla settimana</translation>
    </message>
    <message>
        <source>Comparação de prémios e gastos nas semanas indicadas</source>
        <translation>Vincite e spese nelle settimane scelte</translation>
    </message>
    <message>
        <source>Semanas</source>
        <translation>Settimane</translation>
    </message>
    <message>
        <source>Valor (em €)</source>
        <translation>Importo (€)</translation>
    </message>
    <message>
        <source>Resumo do mês:</source>
        <translation>Riepilogo del mese:</translation>
    </message>
    <message>
        <source>Evolução dos prémios no Ano</source>
        <translation>Andamento delle vincite nell&apos;anno</translation>
    </message>
    <message>
        <source>Meses</source>
        <translation>Mesi</translation>
    </message>
    <message>
        <source>Janeiro</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>Fevereiro</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>Março</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>Abril</source>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>Maio</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>Junho</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>Julho</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>Agosto</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>Setembro</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>Outubro</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>Novembro</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Dezembro</source>
        <translation>Dicembre</translation>
    </message>
</context>
<context>
    <name>TdlgSearch</name>
    <message>
        <source>Atenção</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Pesquisa em curso, aguarde por favor...</source>
        <translation>Ricerca in corso, attendi…</translation>
    </message>
    <message>
        <source>NÚMERO</source>
        <translation>NUMERO</translation>
    </message>
    <message>
        <source>CONCURSO</source>
        <translation>ESTRAZIONE</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>ACERTOS</source>
        <translation>PUNTI</translation>
    </message>
    <message>
        <source>PRÉMIO</source>
        <translation>PREMIO</translation>
    </message>
    <message>
        <source>VALOR</source>
        <translation>IMPORTO</translation>
    </message>
    <message>
        <source>1. PRÉMIO</source>
        <translation>1. PREMIO</translation>
    </message>
    <message>
        <source>Pesquisa de chave</source>
        <translation>Ricerca combinazione</translation>
    </message>
    <message>
        <source>Verificar prémios</source>
        <translation>Verifica vincite</translation>
    </message>
    <message>
        <source>Clique em 5 números e 2 estrelas e verifique se essa combinação já foi premiada.</source>
        <translation>Fai clic su 5 numeri e 2 stelle e verifica se questa combinazione ha già vinto un premio.</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Numeri</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Stelle</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Lista de prémios encontrados nos sorteios:</source>
        <translation>Vincite trovate nelle estrazioni:</translation>
    </message>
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
</context>
<context>
    <name>TdlgSplash</name>
    <message>
        <source>A iniciar, por favor aguarde ...</source>
        <translation>Avvio in corso, attendi…</translation>
    </message>
</context>
<context>
    <name>TdlgStatistics</name>
    <message>
        <source>Frequência</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Frequência como número</source>
        <translation>Frequenza come numero</translation>
    </message>
    <message>
        <source>Frequência como estrela</source>
        <translation>Frequenza come stella</translation>
    </message>
    <message>
        <source>como número:</source>
        <translation>come numero:</translation>
    </message>
    <message>
        <source>como estrela:</source>
        <translation>come stella:</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Giocate</translation>
    </message>
    <message>
        <source>Chaves</source>
        <translation>Estrazioni</translation>
    </message>
    <message>
        <source>Países Vencedores</source>
        <translation>Paesi vincitori</translation>
    </message>
    <message>
        <source>Clique no número:</source>
        <translation>Fai clic sul numero:</translation>
    </message>
    <message>
        <source>Estatísticas do número seleccionado:</source>
        <translation>Statistiche del numero selezionato:</translation>
    </message>
    <message>
        <source>total de números nas apostas:</source>
        <translation>totale numeri giocati:</translation>
    </message>
    <message>
        <source>total de números nos sorteios:</source>
        <translation>totale numeri estratti:</translation>
    </message>
    <message>
        <source>total de estrelas nas apostas:</source>
        <translation>totale stelle giocate:</translation>
    </message>
    <message>
        <source>total de estrelas nos sorteios:</source>
        <translation>totale stelle estratte:</translation>
    </message>
    <message>
        <source>número de vezes apostado:</source>
        <translation>volte giocato:</translation>
    </message>
    <message>
        <source>número de vezes extraído:</source>
        <translation>volte estratto:</translation>
    </message>
    <message>
        <source>percentagem:</source>
        <translation>percentuale:</translation>
    </message>
    <message>
        <source>Os números 10 e 11 só foram introduzidos como estrelas a partir de 10 de Maio de 2011.</source>
        <translation>I numeri 10 e 11 sono stati introdotti come stelle solo dal 10 maggio 2011.</translation>
    </message>
    <message>
        <source>O número 12 só foi introduzido como estrela a partir de 27 de Setembro de 2016.</source>
        <translation>Il numero 12 è stato introdotto come stella solo dal 27 settembre 2016.</translation>
    </message>
    <message>
        <source>Freq/Total</source>
        <translation>Freq/Totale</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Relação de países vencedores do 1. prémio:</source>
        <translation>Jackpot vinti per paese:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>N. de vezes</source>
        <translation>N. di volte</translation>
    </message>
    <message>
        <source>Percent.</source>
        <translation>Perc.</translation>
    </message>
    <message>
        <source>Montante</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Totais:</source>
        <translation>Totali:</translation>
    </message>
    <message>
        <source>Gráfico do número de vezes</source>
        <translation>Jackpot per paese</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Áustria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Bélgica</source>
        <translation>Belgio</translation>
    </message>
    <message>
        <source>Espanha</source>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>França</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Irlanda</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Luxemburgo</source>
        <translation>Lussemburgo</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message>
        <source>Reino Unido</source>
        <translation>Regno Unito</translation>
    </message>
    <message>
        <source>Suíça</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>Visão Geral</source>
        <translation>Panoramica</translation>
    </message>
</context>
<context>
    <name>TdlgTips</name>
    <message>
        <source>O EuroMilhões é uma lotaria jogada em alguns países europeus. Foi lançada num Sábado, no dia 7 de Fevereiro de 2004.</source>
        <translation>EuroMillions è una lotteria giocata in alcuni paesi europei. È nata di sabato, il 7 febbraio 2004.</translation>
    </message>
    <message>
        <source>O primeiro sorteio do EuroMilhões ocorreu em Paris, no dia 13 de Fevereiro de 2004.</source>
        <translation>La prima estrazione di EuroMillions si è svolta a Parigi il 13 febbraio 2004.</translation>
    </message>
    <message>
        <source>Cada boletim tem 5 colunas onde são inseridas as apostas e uma aposta tem, pelo menos, 5 números e 2 estrelas.</source>
        <translation>Ogni schedina ha 5 colonne, una giocata per colonna, e una giocata ha almeno 5 numeri e 2 stelle.</translation>
    </message>
    <message>
        <source>Se quiser jogar apostas múltiplas, só pode preencher a 1. coluna; as restantes têm de estar em branco.</source>
        <translation>Se vuoi giocare un sistema, puoi compilare solo la 1ª colonna; le altre devono restare vuote.</translation>
    </message>
    <message>
        <source>O programa baseia-se no sistema português e um boletim tem o nome &apos;Boletim&apos; seguido dum número e do número do concurso. As apostas têm o nome &apos;Aposta&apos; seguido dum número.</source>
        <translation>Il programma segue il sistema portoghese: una schedina si chiama &apos;Boletim&apos; seguito da un numero e dal numero dell&apos;estrazione. Le giocate si chiamano &apos;Aposta&apos; seguito da un numero.</translation>
    </message>
    <message>
        <source>A probabilidade de acertar na chave do primeiro prémio do EuroMilhões é de 1 em 139 838 160.</source>
        <translation>La probabilità di indovinare la combinazione del primo premio di EuroMillions è di 1 su 139.838.160.</translation>
    </message>
    <message>
        <source>Durante o sorteio do EuroMilhões, são extraídos 5 números de 1 a 50 e duas estrelas que podem assumir valores de 1 a 12 de duas máquinas que contêm bolas numeradas. O prémio atribuído a cada jogador é diferente consoante a combinação obtida de números/estrelas.</source>
        <translation>Durante l&apos;estrazione di EuroMillions vengono estratti, da due macchine con palline numerate, 5 numeri da 1 a 50 e due stelle con valori da 1 a 12. La vincita di ogni giocatore dipende dalla combinazione di numeri e stelle ottenuta.</translation>
    </message>
    <message>
        <source>Na janela de chaves, insira o número do sorteio e os números e estrelas. Clique no botão &apos;Prémios ganhos&apos; para saber quanto ganhou.</source>
        <translation>Nella finestra delle estrazioni, inserisci il numero dell&apos;estrazione, i numeri e le stelle. Fai clic sul pulsante &apos;Vincite&apos; per sapere quanto hai vinto.</translation>
    </message>
    <message>
        <source>O cálculo dos prémios nas apostas múltiplas é feito de acordo com a legislação portuguesa - Portaria n. 127/2011, de 31 de Março , e não é igual em todos os países.</source>
        <translation>Il calcolo delle vincite dei sistemi segue la legge portoghese - Portaria n. 127/2011 del 31 marzo - e non è uguale in tutti i paesi.</translation>
    </message>
    <message>
        <source>Na janela de apostas, podem ser geradas aleatoriamente apostas simples ou múltiplas.</source>
        <translation>Nella finestra delle giocate si possono generare a caso giocate singole o sistemi.</translation>
    </message>
    <message>
        <source>Veja em estatísticas o número de vezes em que aposta ou foi sorteado um número - como acerto ou estrela.</source>
        <translation>Nelle statistiche vedi quante volte hai giocato un numero e quante volte è stato estratto, come numero o come stella.</translation>
    </message>
    <message>
        <source>Nas estatísticas saiba o número de vezes que saiu o 1.º prémio a cada país participante.</source>
        <translation>Nelle statistiche scopri quante volte il 1º premio è andato a ciascun paese partecipante.</translation>
    </message>
    <message>
        <source>As apostas simples podem ter 5 combinações diferentes, correspondentes às 5 colunas do boletim.</source>
        <translation>Una schedina può avere fino a 5 giocate singole, una per colonna.</translation>
    </message>
    <message>
        <source>As apostas múltiplas, obrigatórias na 1.ª coluna, podem ter 39 combinações diferentes.</source>
        <translation>I sistemi, ammessi solo nella 1ª colonna, possono avere 39 combinazioni diverse.</translation>
    </message>
    <message>
        <source>A partir de 10 de Maio de 2011, as estrelas passaram de 9 para 11 e foi introduzida a 13. categoria de prémios (com o acerto em apenas 2 dos números sorteados).</source>
        <translation>Dal 10 maggio 2011 le stelle sono passate da 9 a 11 ed è stata introdotta la 13ª categoria di premi (con solo 2 numeri estratti indovinati).</translation>
    </message>
    <message>
        <source>A partir de 27 de Setembro de 2016, as estrelas passaram de 11 para 12, mantendo-se o mesmo número de prémios.</source>
        <translation>Dal 27 settembre 2016 le stelle sono passate da 11 a 12, mantenendo lo stesso numero di premi.</translation>
    </message>
    <message>
        <source>A partir do concurso 78/2016, de 27 de Setembro, sorteio n.º 941, o 6.º prémio passou a ser atribuído ao acerto em 3 números e 2 estrelas, por troca com o 7.º prémio (acerto em 4 números e 0 estrelas).</source>
        <translation>Dall&apos;estrazione 78/2016 del 27 settembre (estrazione n. 941) il 6º premio spetta a chi indovina 3 numeri e 2 stelle, scambiandosi con il 7º premio (4 numeri e 0 stelle).</translation>
    </message>
    <message>
        <source>Em Portugal, os prémios de valor superior a 5.000 € estão sujeitos a imposto do selo, à taxa legal de 20%, nos termos da legislação em vigor a partir de 1 de Janeiro de 2013. Em Espanha e na Suíça, também começou a ser cobrada uma taxa a partir de 2013.</source>
        <translation>In Portogallo le vincite superiori a 5.000 € sono soggette all&apos;imposta di bollo, con l&apos;aliquota legale del 20%, secondo la legislazione in vigore dal 1º gennaio 2013. Anche in Spagna e in Svizzera dal 2013 si applica un&apos;imposta.</translation>
    </message>
    <message>
        <source>&amp;Mostrar Dicas no arranque</source>
        <translation>&amp;Mostra i suggerimenti all&apos;avvio</translation>
    </message>
    <message>
        <source>Dicas &amp; Truques</source>
        <translation>Suggerimenti &amp; trucchi</translation>
    </message>
    <message>
        <source>Sabia que...</source>
        <translation>Lo sapevi che…</translation>
    </message>
    <message>
        <source>&amp;Dica Seguinte</source>
        <translation>&amp;Suggerimento successivo</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>TdlgUpdate</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Progresso da transferência</source>
        <translation>Avanzamento del download</translation>
    </message>
    <message>
        <source>A transferir a versão %1, build %2 (%3):</source>
        <translation>Download della versione %1, build %2 (%3):</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>As actualizações não estão configuradas: as definições não indicam o endereço do servidor.</source>
        <translation>Gli aggiornamenti non sono configurati: le impostazioni non indicano l&apos;indirizzo del server.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Il programma è aggiornato.</translation>
    </message>
    <message>
        <source>Versão %1, build %2, de %3.</source>
        <translation>Versione %1, build %2, del %3.</translation>
    </message>
    <message>
        <source>Não foi possível contactar o servidor de actualizações. Verifique a ligação à Internet.</source>
        <translation>Non è stato possibile contattare il server degli aggiornamenti. Controlla la connessione a Internet.</translation>
    </message>
    <message>
        <source>O servidor de actualizações não respondeu a tempo.</source>
        <translation>Il server degli aggiornamenti non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>O servidor de actualizações respondeu com um erro (%1).</source>
        <translation>Il server degli aggiornamenti ha risposto con un errore (%1).</translation>
    </message>
    <message>
        <source>A descrição da nova versão não tem uma assinatura válida e foi ignorada.</source>
        <translation>La descrizione della nuova versione non ha una firma valida ed è stata ignorata.</translation>
    </message>
    <message>
        <source>A descrição da nova versão está incompleta ou danificada.</source>
        <translation>La descrizione della nuova versione è incompleta o danneggiata.</translation>
    </message>
    <message>
        <source>A nova versão foi transferida e verificada:</source>
        <translation>La nuova versione è stata scaricata e verificata:</translation>
    </message>
    <message>
        <source>A transferência foi cancelada. O ficheiro incompleto foi apagado.</source>
        <translation>Il download è stato annullato. Il file incompleto è stato eliminato.</translation>
    </message>
    <message>
        <source>A transferência foi interrompida antes do fim. O ficheiro incompleto foi apagado.</source>
        <translation>Il download si è interrotto prima della fine. Il file incompleto è stato eliminato.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não tem o tamanho anunciado e foi apagado.</source>
        <translation>Il file scaricato non ha la dimensione annunciata ed è stato eliminato.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não corresponde ao anunciado (SHA-256) e foi apagado.</source>
        <translation>Il file scaricato non corrisponde a quello annunciato (SHA-256) ed è stato eliminato.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não tem uma assinatura válida e foi apagado.</source>
        <translation>Il file scaricato non ha una firma valida ed è stato eliminato.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não é um pacote de instalação deste programa e foi apagado.</source>
        <translation>Il file scaricato non è un pacchetto di installazione di questo programma ed è stato eliminato.</translation>
    </message>
    <message>
        <source>Não foi possível guardar o ficheiro transferido: %1</source>
        <translation>Non è stato possibile salvare il file scaricato: %1</translation>
    </message>
</context>
<context>
    <name>outputFile</name>
    <message>
        <source>Não foi indicado nenhum ficheiro.</source>
        <translation>Non è stato indicato nessun file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é uma ligação que não leva a nenhum ficheiro.</source>
        <translation>&quot;%1&quot; è un collegamento che non porta a nessun file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; fica na pasta dos dados do programa (%2), onde nada pode ser gravado por cima dos seus ficheiros. Escolha outra pasta.</source>
        <translation>&quot;%1&quot; si trova nella cartella dei dati del programma (%2), dove non si può scrivere nulla sopra i suoi file. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é uma pasta.</source>
        <translation>&quot;%1&quot; non è una cartella.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um ficheiro comum e não pode ser substituído.</source>
        <translation>&quot;%1&quot; non è un file normale e non può essere sostituito.</translation>
    </message>
    <message>
        <source>A pasta de &quot;%1&quot; não existe.</source>
        <translation>La cartella di &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>A pasta &quot;%1&quot; não pôde ser criada: %2</source>
        <translation>Non è stato possibile creare la cartella &quot;%1&quot;: %2</translation>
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
        <translation>vista</translation>
    </message>
    <message>
        <source>índice</source>
        <translation>indice</translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>Ocorreu um erro inesperado e o programa vai fechar.</source>
        <translation>Si è verificato un errore imprevisto e il programma verrà chiuso.</translation>
    </message>
    <message>
        <source>O que já estava gravado vai ser guardado nos ficheiros de dados.</source>
        <translation>Quanto già registrato verrà salvato nei file di dati.</translation>
    </message>
    <message>
        <source>Os ficheiros de dados ficam como estavam; o próximo arranque recupera a pasta de trabalho.</source>
        <translation>I file di dati restano come erano; il prossimo avvio recupera la cartella di lavoro.</translation>
    </message>
</context>
<context>
    <name>SqliteEngine</name>
    <message>
        <source>O controlador de SQLite do Qt (QSQLITE) não está instalado ou não abre bases de dados.<byte value="xd"/>O programa vai fechar.</source>
        <translation>Il driver SQLite di Qt (QSQLITE) non è installato o non apre database.<byte value="xd"/>Il programma verrà chiuso.</translation>
    </message>
    <message>
        <source>O controlador de SQLite do Qt usa o SQLite %1, mas o programa usa o SQLite %2.<byte value="xd"/>Os dois têm de ser a mesma biblioteca: instale o programa com as bibliotecas do sistema. O programa vai fechar.</source>
        <translation>Il driver SQLite di Qt usa SQLite %1, ma il programma usa SQLite %2.<byte value="xd"/>I due devono essere la stessa libreria: installi il programma con le librerie del sistema. Il programma verrà chiuso.</translation>
    </message>
</context>
<context>
    <name>OverviewTest</name>
    <message>
        <source>%1: intervalo curto demais para um teste. Cada um é esperado %2 vezes; o teste precisa de pelo menos 5.</source>
        <translation>%1: intervallo troppo breve per un test. Ciascuno è atteso %2 volte; il test ne richiede almeno 5.</translation>
    </message>
    <message>
        <source>Ficaram fora do teste das estrelas %1 sorteios de um período com poucos sorteios para o seu número de estrelas.</source>
        <translation>%1 estrazioni di un periodo con troppo poche estrazioni per il suo numero di stelle sono state escluse dal test delle stelle.</translation>
    </message>
</context>
<context>
    <name>NumberPatterns</name>
    <message>
        <source>Padrões</source>
        <translation>Schemi</translation>
    </message>
    <message>
        <source>Ímpares e pares</source>
        <translation>Dispari e pari</translation>
    </message>
    <message>
        <source>ímpares: %1, pares: %2</source>
        <translation>dispari: %1, pari: %2</translation>
    </message>
    <message>
        <source>Baixos (1 a 25) e altos (26 a 50)</source>
        <translation>Bassi (da 1 a 25) e alti (da 26 a 50)</translation>
    </message>
    <message>
        <source>baixos: %1, altos: %2</source>
        <translation>bassi: %1, alti: %2</translation>
    </message>
    <message>
        <source>Números por dezena</source>
        <translation>Numeri per decina</translation>
    </message>
    <message>
        <source>Dezena</source>
        <translation>Decina</translation>
    </message>
    <message>
        <source>Soma dos cinco números</source>
        <translation>Somma dei cinque numeri</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Quartis da soma: %1, %2 e %3 (num sorteio justo: %4, %5 e %6).</source>
        <translation>Quartili della somma: %1, %2 e %3 (in un&apos;estrazione equa: %4, %5 e %6).</translation>
    </message>
    <message>
        <source>Números seguidos</source>
        <translation>Numeri consecutivi</translation>
    </message>
    <message>
        <source>Pares de números seguidos</source>
        <translation>Coppie di numeri consecutivi</translation>
    </message>
    <message>
        <source>Sorteios</source>
        <translation>Estrazioni</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>% observada</source>
        <translation>% osservata</translation>
    </message>
    <message>
        <source>% esperada</source>
        <translation>% attesa</translation>
    </message>
    <message>
        <source>Combinações repetidas</source>
        <translation>Combinazioni ripetute</translation>
    </message>
    <message>
        <source>Combinação</source>
        <translation>Combinazione</translation>
    </message>
    <message>
        <source>Datas</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pares de sorteios com os mesmos cinco números: %1 (num sorteio justo: %2).</source>
        <translation>Coppie di estrazioni con gli stessi cinque numeri: %1 (in un&apos;estrazione equa: %2).</translation>
    </message>
    <message>
        <source>Pares de sorteios com os mesmos cinco números e as mesmas duas estrelas: %1 (num sorteio justo: %2).</source>
        <translation>Coppie di estrazioni con gli stessi cinque numeri e le stesse due stelle: %1 (in un&apos;estrazione equa: %2).</translation>
    </message>
    <message>
        <source>Nenhuma combinação saiu mais de uma vez.</source>
        <translation>Nessuna combinazione è uscita più di una volta.</translation>
    </message>
    <message>
        <source>Pares número-estrela mais acima do esperado</source>
        <translation>Coppie numero-stella più sopra l&apos;atteso</translation>
    </message>
    <message>
        <source>Pares número-estrela mais abaixo do esperado</source>
        <translation>Coppie numero-stella più sotto l&apos;atteso</translation>
    </message>
    <message>
        <source>Número + estrela</source>
        <translation>Numero + stella</translation>
    </message>
    <message>
        <source>Vezes</source>
        <translation>Volte</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Atteso</translation>
    </message>
    <message>
        <source>Sorteios por dia da semana</source>
        <translation>Estrazioni per giorno della settimana</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Números nos últimos meses</source>
        <translation>Numeri negli ultimi mesi</translation>
    </message>
    <message>
        <source>Estrelas nos últimos meses</source>
        <translation>Stelle negli ultimi mesi</translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation>%1 mesi</translation>
    </message>
    <message>
        <source>Esperado em %1 meses</source>
        <translation>Atteso in %1 mesi</translation>
    </message>
    <message>
        <source>Os dias dos sorteios são marcados, não sorteados: não há % esperada.</source>
        <translation>I giorni delle estrazioni sono fissati, non estratti: non c&apos;è una % attesa.</translation>
    </message>
</context>
<context>
    <name>TdlgWheel</name>
    <message>
        <source>sistema reduzido (roda)…</source>
        <translation>sistema ridotto (ruota)…</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Guardar como boletins</source>
        <translation>Salva come schedine</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Esporta CSV…</translation>
    </message>
    <message>
        <source>Sistema reduzido (roda)</source>
        <translation>Sistema ridotto (ruota)</translation>
    </message>
    <message>
        <source>Números do conjunto (6 a 50):</source>
        <translation>Numeri dell’insieme (da 6 a 50):</translation>
    </message>
    <message>
        <source>Estrelas do conjunto (2 a 12):</source>
        <translation>Stelle dell’insieme (da 2 a 12):</translation>
    </message>
    <message>
        <source>Garantia dos números:</source>
        <translation>Garanzia dei numeri:</translation>
    </message>
    <message>
        <source>%1 se %2</source>
        <translation>%1 se %2</translation>
    </message>
    <message>
        <source>Garantia das estrelas:</source>
        <translation>Garanzia delle stelle:</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Tempo de procura (segundos):</source>
        <translation>Tempo di ricerca (secondi):</translation>
    </message>
    <message>
        <source>Um sistema reduzido não altera a probabilidade de nenhuma aposta: apenas distribui as apostas para garantir o mínimo indicado sempre que a condição se verifica.</source>
        <translation>Un sistema ridotto non cambia la probabilità di nessuna giocata: distribuisce soltanto le giocate per garantire il minimo indicato ogni volta che la condizione si verifica.</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Giocate</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>O concurso escolhido está fechado: as apostas não podem ser guardadas nele.</source>
        <translation>Il concorso scelto è chiuso: le giocate non possono esservi salvate.</translation>
    </message>
    <message>
        <source>Conjunto: %1 números, %2 estrelas.</source>
        <translation>Insieme: %1 numeri, %2 stelle.</translation>
    </message>
    <message>
        <source>Melhor conhecido: %1 apostas.</source>
        <translation>Migliore noto: %1 giocate.</translation>
    </message>
    <message>
        <source>Melhor conhecido: no máximo %1 apostas.</source>
        <translation>Migliore noto: al massimo %1 giocate.</translation>
    </message>
    <message>
        <source>Limite inferior: %1 apostas.</source>
        <translation>Limite inferiore: %1 giocate.</translation>
    </message>
    <message>
        <source>A condição verifica-se em %1 % dos sorteios.</source>
        <translation>La condizione si verifica nel %1 % delle estrazioni.</translation>
    </message>
    <message>
        <source>A procurar…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>A procurar… melhor até agora: %1 apostas; a tentar %2 (faltam %3 casos); %4 s</source>
        <translation>Ricerca in corso… migliore finora: %1 giocate; si prova con %2 (mancano %3 casi); %4 s</translation>
    </message>
    <message>
        <source>Procura interrompida antes da primeira roda.</source>
        <translation>Ricerca interrotta prima della prima ruota.</translation>
    </message>
    <message>
        <source>Este sistema é demasiado grande para ser procurado.</source>
        <translation>Questo sistema è troppo grande per essere cercato.</translation>
    </message>
    <message>
        <source>%1 apostas, custo %2.</source>
        <translation>%1 giocate, costo %2.</translation>
    </message>
    <message>
        <source>Garantido: verificado em todos os %1 sorteios possíveis.</source>
        <translation>Garantito: verificato su tutte le %1 estrazioni possibili.</translation>
    </message>
    <message>
        <source>Não garantido: %1 dos %2 sorteios em que a condição se verifica não têm o mínimo garantido, por exemplo: %3</source>
        <translation>Non garantito: %1 delle %2 estrazioni in cui la condizione si verifica non raggiungono il minimo garantito, per esempio: %3</translation>
    </message>
    <message>
        <source>%1 apostas guardadas em %2 boletins do concurso %3.</source>
        <translation>%1 giocate salvate in %2 schedine del concorso %3.</translation>
    </message>
    <message>
        <source>Não foi possível escrever o ficheiro %1: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>Exportar as apostas</source>
        <translation>Esporta le giocate</translation>
    </message>
    <message>
        <source>Ficheiros CSV (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>O conjunto de números deve ter entre 6 e 50 números.</source>
        <translation>L’insieme deve avere da 6 a 50 numeri.</translation>
    </message>
    <message>
        <source>Os números do conjunto devem ser distintos, de 1 a 50.</source>
        <translation>I numeri dell’insieme devono essere distinti, da 1 a 50.</translation>
    </message>
    <message>
        <source>A garantia dos números deve ser &quot;t se p&quot; com 1 ≤ t ≤ p ≤ 5.</source>
        <translation>La garanzia dei numeri deve essere «t se p» con 1 ≤ t ≤ p ≤ 5.</translation>
    </message>
    <message>
        <source>O conjunto de estrelas deve ter entre 2 e 12 estrelas.</source>
        <translation>L’insieme di stelle deve avere da 2 a 12 stelle.</translation>
    </message>
    <message>
        <source>As estrelas do conjunto devem ser distintas, de 1 a 12.</source>
        <translation>Le stelle dell’insieme devono essere distinte, da 1 a 12.</translation>
    </message>
    <message>
        <source>Uma garantia das estrelas precisa de um conjunto de estrelas.</source>
        <translation>Una garanzia delle stelle richiede un insieme di stelle.</translation>
    </message>
    <message>
        <source>A garantia das estrelas deve ser &quot;1 se 2&quot; ou &quot;2 se 2&quot;.</source>
        <translation>La garanzia delle stelle deve essere «1 se 2» o «2 se 2».</translation>
    </message>
    <message>
        <source>A aposta %1 não tem cinco números distintos de 1 a 50.</source>
        <translation>La giocata %1 non ha cinque numeri distinti da 1 a 50.</translation>
    </message>
    <message>
        <source>A aposta %1 não tem duas estrelas distintas de 1 a 12.</source>
        <translation>La giocata %1 non ha due stelle distinte da 1 a 12.</translation>
    </message>
</context>
</TS>
