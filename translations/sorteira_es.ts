<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>DataBackup</name>
    <message>
        <source>%1 seria maior do que qualquer registo deste programa</source>
        <translation>%1 sería mayor que cualquier registro de este programa</translation>
    </message>
    <message>
        <source>O ficheiro %1 não é uma cópia de segurança válida deste programa: %2.</source>
        <translation>El archivo %1 no es una copia de seguridad válida de este programa: %2.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser lido: %2</source>
        <translation>No se ha podido leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>A cópia de segurança %1 não pôde ser escrita: %2</source>
        <translation>No se ha podido escribir la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>não começa como uma cópia de segurança</source>
        <translation>no empieza como una copia de seguridad</translation>
    </message>
    <message>
        <source>a descrição do conteúdo está danificada</source>
        <translation>la descripción del contenido está dañada</translation>
    </message>
    <message>
        <source>não contém os ficheiros de dados deste programa</source>
        <translation>no contiene los archivos de datos de este programa</translation>
    </message>
    <message>
        <source>o ficheiro está incompleto</source>
        <translation>el archivo está incompleto</translation>
    </message>
    <message>
        <source>o ficheiro tem dados a mais</source>
        <translation>el archivo contiene datos de más</translation>
    </message>
    <message>
        <source>o conteúdo de %1 não confere com a sua soma de verificação</source>
        <translation>el contenido de %1 no coincide con su suma de verificación</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser escrito: %2</source>
        <translation>No se ha podido escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>%1 não abre com as chaves deste programa</source>
        <translation>%1 no se abre con las claves de este programa</translation>
    </message>
    <message>
        <source>A pasta %1 não pôde ser criada.</source>
        <translation>No se ha podido crear la carpeta %1.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser movido para %2.</source>
        <translation>No se ha podido mover el archivo %1 a %2.</translation>
    </message>
    <message>
        <source>%1 não é um registo deste programa</source>
        <translation>%1 no es un registro de este programa</translation>
    </message>
    <message>
        <source>%1 tem código que este programa não escreve (%2)</source>
        <translation>%1 contiene código que este programa no escribe (%2)</translation>
    </message>
</context>
<context>
    <name>FirstDrawDialog</name>
    <message>
        <source>Primeiro concurso</source>
        <translation>Primer sorteo</translation>
    </message>
    <message>
        <source>O registo ainda não tem concursos. Indique o número e a data do primeiro concurso a registar.</source>
        <translation>El registro aún no tiene sorteos. Indique el número y la fecha del primer sorteo que desea registrar.</translation>
    </message>
    <message>
        <source>Número do concurso no ano:</source>
        <translation>Número del sorteo en el año:</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Fecha del sorteo:</translation>
    </message>
    <message>
        <source>Concurso:</source>
        <translation>Sorteo:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>O sorteio realiza-se às terças-feiras e às sextas-feiras: escolha uma data num desses dias.</source>
        <translation>El sorteo se celebra los martes y los viernes: elija una fecha en uno de esos días.</translation>
    </message>
</context>
<context>
    <name>LanguageDispatcher</name>
    <message>
        <source>%1?</source>
        <extracomment>The question mark and its spacing; %1 is the question&apos;s text.</extracomment>
        <translation>¿%1?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>NumberOverview</name>
    <message>
        <source>Estatísticas dos números e estrelas</source>
        <translation>Estadísticas de números y estrellas</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Estrela</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Vezes</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>% sorteios</source>
        <translation>% de sorteos</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Desvio</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Desde a última</source>
        <translation>Desde la última</translation>
    </message>
    <message>
        <source>Intervalo médio</source>
        <translation>Intervalo medio</translation>
    </message>
    <message>
        <source>Maior intervalo</source>
        <translation>Mayor intervalo</translation>
    </message>
    <message>
        <source>Nos últimos %1</source>
        <translation>En los últimos %1</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Pares de números mais frequentes</source>
        <translation>Parejas de números más frecuentes</translation>
    </message>
    <message>
        <source>Pares de números menos frequentes</source>
        <translation>Parejas de números menos frecuentes</translation>
    </message>
    <message>
        <source>Pares de estrelas mais frequentes</source>
        <translation>Parejas de estrellas más frecuentes</translation>
    </message>
    <message>
        <source>Pares de estrelas menos frequentes</source>
        <translation>Parejas de estrellas menos frecuentes</translation>
    </message>
    <message>
        <source>Teste do qui-quadrado</source>
        <translation>Prueba de chi cuadrado</translation>
    </message>
    <message>
        <source>Qui-quadrado</source>
        <translation>Chi cuadrado</translation>
    </message>
    <message>
        <source>Graus de liberdade</source>
        <translation>Grados de libertad</translation>
    </message>
    <message>
        <source>Valor p</source>
        <translation>Valor p</translation>
    </message>
    <message>
        <source>%1: compatível com um sorteio justo (nível de 1 %).</source>
        <translation>%1: compatible con un sorteo justo (nivel del 1 %).</translation>
    </message>
    <message>
        <source>%1: não compatível com um sorteio justo (nível de 1 %).</source>
        <translation>%1: no compatible con un sorteo justo (nivel del 1 %).</translation>
    </message>
    <message>
        <source>%1: sorteios insuficientes para o teste.</source>
        <translation>%1: sorteos insuficientes para la prueba.</translation>
    </message>
    <message>
        <source>Cada sorteio é independente dos anteriores: um número que não sai há muito tempo não fica por isso mais provável.</source>
        <translation>Cada sorteo es independiente de los anteriores: un número que lleva mucho tiempo sin salir no es por ello más probable.</translation>
    </message>
    <message>
        <source>%1 sorteios, de %2 a %3</source>
        <translation>%1 sorteos, del %2 al %3</translation>
    </message>
    <message>
        <source>Não há sorteios fechados e válidos no intervalo escolhido.</source>
        <translation>No hay sorteos cerrados y válidos en el intervalo elegido.</translation>
    </message>
    <message>
        <source>Sorteios danificados deixados de fora: %1</source>
        <translation>Sorteos dañados excluidos: %1</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>últimos 10</source>
        <translation>últimos 10</translation>
    </message>
    <message>
        <source>últimos 25</source>
        <translation>últimos 25</translation>
    </message>
    <message>
        <source>últimos 50</source>
        <translation>últimos 50</translation>
    </message>
    <message>
        <source>últimos 100</source>
        <translation>últimos 100</translation>
    </message>
    <message>
        <source>todos</source>
        <translation>todos</translation>
    </message>
    <message>
        <source>copiar tabela</source>
        <translation>copiar tabla</translation>
    </message>
    <message>
        <source>imprimir</source>
        <translation>imprimir</translation>
    </message>
    <message>
        <source>De:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Até:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Sorteios recentes:</source>
        <translation>Sorteos recientes:</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Mapa dos pares</source>
        <translation>Mapa de parejas</translation>
    </message>
    <message>
        <source>Vezes que saiu cada número</source>
        <translation>Veces que salió cada número</translation>
    </message>
    <message>
        <source>Vezes que saiu cada estrela</source>
        <translation>Veces que salió cada estrella</translation>
    </message>
    <message>
        <source>Mapa dos pares de números: quanto mais escura a casa, mais vezes os dois números saíram juntos.</source>
        <translation>Mapa de parejas de números: cuanto más oscura la casilla, más veces salieron juntos los dos números.</translation>
    </message>
    <message>
        <source>O teste compara as vezes que cada número e cada estrela saiu com as vezes esperadas num sorteio justo. Um valor p abaixo de 1 % diria que as diferenças são grandes demais para serem só acaso.</source>
        <translation>La prueba compara las veces que salió cada número y cada estrella con las que daría un sorteo justo. Un valor p por debajo del 1 % diría que las diferencias son demasiado grandes para ser solo azar.</translation>
    </message>
</context>
<context>
    <name>PendingWindow</name>
    <message>
        <source>Esta janela ainda não faz parte desta versão do programa.</source>
        <translation>Esta ventana aún no forma parte de esta versión del programa.</translation>
    </message>
</context>
<context>
    <name>PickButton</name>
    <message>
        <source>Número %1</source>
        <translation>Número %1</translation>
    </message>
    <message>
        <source>Estrela %1</source>
        <translation>Estrella %1</translation>
    </message>
</context>
<context>
    <name>RegisterCheck</name>
    <message>
        <source>sem chave (n.º %1)</source>
        <translation>sin número de sorteo (n.º %1)</translation>
    </message>
    <message>
        <source>a chave do concurso não é válida</source>
        <translation>el número del sorteo no es válido</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não existe</source>
        <translation>la fecha «%1» no existe</translation>
    </message>
    <message>
        <source>a data %1 não é terça-feira nem sexta-feira</source>
        <translation>la fecha %1 no es ni martes ni viernes</translation>
    </message>
    <message>
        <source>não se sabe se o concurso está fechado</source>
        <translation>no se sabe si el sorteo está cerrado</translation>
    </message>
    <message>
        <source>os números sorteados não são cinco números diferentes de 1 a 50</source>
        <translation>los números sorteados no son cinco números distintos del 1 al 50</translation>
    </message>
    <message>
        <source>as estrelas sorteadas não são duas estrelas diferentes de 1 a 12</source>
        <translation>las estrellas sorteadas no son dos estrellas distintas del 1 al 12</translation>
    </message>
    <message>
        <source>o concurso está registado %1 vezes</source>
        <translation>el sorteo está registrado %1 veces</translation>
    </message>
    <message>
        <source>o valor da linha %1 dos resultados não é uma quantia válida</source>
        <translation>el importe de la fila %1 de los resultados no es una cantidad válida</translation>
    </message>
    <message>
        <source>o número de vencedores da linha %1 dos resultados não é um número inteiro positivo</source>
        <translation>el número de acertantes de la fila %1 de los resultados no es un número entero positivo o cero</translation>
    </message>
    <message>
        <source>tem %1 linhas de resultados em vez de 13</source>
        <translation>tiene %1 filas de resultados en lugar de 13</translation>
    </message>
    <message>
        <source>os números não são números diferentes de 1 a 50</source>
        <translation>los números no son números distintos del 1 al 50</translation>
    </message>
    <message>
        <source>as estrelas não são estrelas diferentes de 1 a 12</source>
        <translation>las estrellas no son estrellas distintas del 1 al 12</translation>
    </message>
    <message>
        <source>o nome da aposta não é válido</source>
        <translation>el nombre de la apuesta no es válido</translation>
    </message>
    <message>
        <source>o código de aposta múltipla não é um número</source>
        <translation>el código de apuesta múltiple no es un número</translation>
    </message>
    <message>
        <source>%1 números e %2 estrelas não formam uma aposta</source>
        <translation>%1 números y %2 estrellas no forman una apuesta</translation>
    </message>
    <message>
        <source>o código de aposta múltipla %1 não corresponde a %2 números e %3 estrelas</source>
        <translation>el código de apuesta múltiple %1 no corresponde a %2 números y %3 estrellas</translation>
    </message>
    <message>
        <source>o custo não é uma quantia válida</source>
        <translation>el coste no es una cantidad válida</translation>
    </message>
    <message>
        <source>Concurso %1</source>
        <translation>Sorteo %1</translation>
    </message>
    <message>
        <source>… e mais %1.</source>
        <translation>… y %1 más.</translation>
    </message>
    <message>
        <source>Alguns dados guardados não cumprem as regras do jogo. Estes concursos e boletins são mostrados, mas não são avaliados nem contam nos prémios e gastos até serem corrigidos:</source>
        <translation>Algunos datos guardados no cumplen las reglas del juego. Estos sorteos y boletos se muestran, pero no se evalúan ni cuentan en los premios y gastos hasta que se corrijan:</translation>
    </message>
    <message>
        <source>a linha %1 dos resultados tem valor ou vencedores, e só há prémio para 2 números desde %2</source>
        <translation>la línea %1 de los resultados tiene valor o acertantes, y 2 números solos solo tienen premio desde el %2</translation>
    </message>
    <message>
        <source>a estrela %1 não existia a %2: as estrelas eram então de 1 a %3</source>
        <translation>la estrella %1 no existía el %2: las estrellas iban entonces del 1 al %3</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>O ficheiro não é um relatório ou está danificado.</source>
        <translation>El archivo no es un informe o está dañado.</translation>
    </message>
    <message>
        <source>O ficheiro não é um relatório.</source>
        <translation>El archivo no es un informe.</translation>
    </message>
    <message>
        <source>O relatório foi guardado por uma versão mais recente do programa.</source>
        <translation>El informe se guardó con una versión más reciente del programa.</translation>
    </message>
    <message>
        <source>O relatório foi guardado por uma versão anterior do programa e já não pode ser aberto. Prepare-o de novo a partir dos dados.</source>
        <translation>El informe se guardó con una versión anterior del programa y ya no se puede abrir. Prepárelo de nuevo a partir de los datos.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>O documento PDF não pôde ser escrito.</source>
        <translation>No se ha podido escribir el documento PDF.</translation>
    </message>
    <message>
        <source>O relatório tem colunas demais para uma folha de cálculo.</source>
        <translation>El informe tiene demasiadas columnas para una hoja de cálculo.</translation>
    </message>
</context>
<context>
    <name>ResultsDownload</name>
    <message>
        <source>O endereço dos resultados &quot;%1&quot; não é um endereço válido.</source>
        <translation>La dirección de los resultados «%1» no es una dirección válida.</translation>
    </message>
    <message>
        <source>O endereço dos resultados &quot;%1&quot; não é seguro: só são aceites endereços https.</source>
        <translation>La dirección de los resultados «%1» no es segura: solo se aceptan direcciones https.</translation>
    </message>
    <message>
        <source>o ficheiro recebido não é um arquivo ZIP</source>
        <translation>el archivo recibido no es un archivo ZIP</translation>
    </message>
    <message>
        <source>o arquivo ZIP está danificado</source>
        <translation>el archivo ZIP está dañado</translation>
    </message>
    <message>
        <source>o arquivo tem %1 ficheiros em vez de um só ficheiro de resultados</source>
        <translation>el archivo ZIP contiene %1 archivos en lugar de un único archivo de resultados</translation>
    </message>
    <message>
        <source>o arquivo tem um ficheiro de nome inesperado (&quot;%1&quot;)</source>
        <translation>el archivo ZIP contiene un archivo con un nombre inesperado («%1»)</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo diz ter %2 MB, mais do que um ficheiro de resultados pode ter</source>
        <translation>el archivo %1 del ZIP dice tener %2 MB, más de lo que puede tener un archivo de resultados</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo não pôde ser aberto</source>
        <translation>no se ha podido abrir el archivo %1 del ZIP</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo é maior do que diz ser</source>
        <translation>el archivo %1 del ZIP es mayor de lo que dice</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo está danificado</source>
        <translation>el archivo %1 del ZIP está dañado</translation>
    </message>
    <message>
        <source>o arquivo tem mais de %1 MB</source>
        <translation>el archivo ZIP tiene más de %1 MB</translation>
    </message>
    <message>
        <source>o servidor não respondeu em %1 segundos</source>
        <translation>el servidor no ha respondido en %1 segundos</translation>
    </message>
    <message>
        <source>o servidor respondeu com o erro %1 (%2)</source>
        <translation>el servidor ha respondido con el error %1 (%2)</translation>
    </message>
    <message>
        <source>a ligação caiu antes de o arquivo chegar inteiro</source>
        <translation>la conexión se cortó antes de que llegara el archivo ZIP completo</translation>
    </message>
    <message>
        <source>o servidor não pôde ser contactado (%1)</source>
        <translation>no se ha podido contactar con el servidor (%1)</translation>
    </message>
    <message>
        <source>Os resultados oficiais foram transferidos.</source>
        <translation>Se han descargado los resultados oficiales.</translation>
    </message>
    <message>
        <source>A transferência dos resultados foi cancelada; nada foi alterado.</source>
        <translation>La descarga de los resultados se ha cancelado; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>O arquivo de resultados não pôde ser aberto: %1. Nada foi alterado.</source>
        <translation>No se ha podido abrir el archivo ZIP de resultados: %1. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Os resultados não puderam ser transferidos: %1. Nada foi alterado.</source>
        <translation>No se han podido descargar los resultados: %1. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser lidos: %1 Nada foi alterado.</source>
        <translation>No se han podido leer los resultados descargados: %1 No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser registados: %1<byte value="xd"/>Nada foi alterado.</source>
        <translation>No se han podido registrar los resultados descargados: %1<byte value="xd"/>No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Não há resultados novos: o registo já tem todos os concursos do ficheiro oficial.</source>
        <translation>No hay resultados nuevos: el registro ya tiene todos los sorteos del archivo oficial.</translation>
    </message>
    <message>
        <source>Resultados actualizados: %1 concursos novos registados e %2 concursos fechados.</source>
        <translation>Resultados actualizados: %1 sorteos nuevos registrados y %2 sorteos cerrados.</translation>
    </message>
    <message>
        <source>%1 concursos fechados têm no ficheiro oficial valores diferentes dos registados e ficaram como estavam; &quot;Importar resultados oficiais&quot; mostra-os.</source>
        <translation>%1 sorteos cerrados tienen en el archivo oficial valores distintos de los registrados y se han quedado como estaban; «Importar resultados oficiales» los muestra.</translation>
    </message>
    <message>
        <source>Os prémios das apostas de %1 concursos não foram calculados.</source>
        <translation>No se han calculado los premios de las apuestas de %1 sorteos.</translation>
    </message>
    <message>
        <source>%1 linhas do ficheiro oficial não puderam ser lidas.</source>
        <translation>No se han podido leer %1 líneas del archivo oficial.</translation>
    </message>
    <message>
        <source>o ficheiro recebido está vazio</source>
        <translation>el archivo recibido está vacío</translation>
    </message>
    <message>
        <source>o arquivo ZIP recebido está vazio, sem nenhum ficheiro</source>
        <translation>el archivo ZIP recibido está vacío, sin ningún fichero</translation>
    </message>
    <message>
        <source>o arquivo ZIP recebido está cortado: falta-lhe o fim</source>
        <translation>el archivo ZIP recibido está cortado: le falta el final</translation>
    </message>
    <message>
        <source>não há nenhum endereço de resultados</source>
        <translation>no hay ninguna dirección de resultados</translation>
    </message>
    <message>
        <source>o servidor enviou a transferência para um endereço que não é seguro (%1)</source>
        <translation>el servidor envió la descarga a una dirección que no es segura (%1)</translation>
    </message>
    <message>
        <source>a transferência não terminou em %1 segundos</source>
        <translation>la descarga no terminó en %1 segundos</translation>
    </message>
    <message>
        <source>arquivo %1: %2</source>
        <translation>archivo %1: %2</translation>
    </message>
    <message>
        <source>Os resultados não foram transferidos: %1. Nada foi alterado.</source>
        <translation>Los resultados no se descargaron: %1. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Os resultados transferidos do arquivo %1 não puderam ser lidos: %2</source>
        <translation>Los resultados descargados en el archivo %1 no se pudieron leer: %2</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser lidos: %1</source>
        <translation>Los resultados descargados no se pudieron leer: %1</translation>
    </message>
    <message>
        <source>Nada foi alterado.</source>
        <translation>No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>O arquivo %1 não tem nenhum concurso.</source>
        <translation>El archivo %1 no contiene ningún sorteo.</translation>
    </message>
    <message>
        <source>Nenhuma das %1 linhas do arquivo %2 pôde ser lida:</source>
        <translation>Ninguna de las %1 líneas del archivo %2 se pudo leer:</translation>
    </message>
</context>
<context>
    <name>ResultsImport</name>
    <message>
        <source>falta a estrela %1</source>
        <translation>falta la estrella %1</translation>
    </message>
    <message>
        <source>falta o número %1</source>
        <translation>falta el número %1</translation>
    </message>
    <message>
        <source>a estrela %1 (&quot;%2&quot;) não está entre 1 e %3</source>
        <translation>la estrella %1 («%2») no está entre 1 y %3</translation>
    </message>
    <message>
        <source>o número %1 (&quot;%2&quot;) não está entre 1 e %3</source>
        <translation>el número %1 («%2») no está entre 1 y %3</translation>
    </message>
    <message>
        <source>estrelas repetidas</source>
        <translation>estrellas repetidas</translation>
    </message>
    <message>
        <source>números repetidos</source>
        <translation>números repetidos</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não se lê (dia/mês/ano)</source>
        <translation>la fecha «%1» no se puede leer (día/mes/año)</translation>
    </message>
    <message>
        <source>o dia %1 não é terça-feira nem sexta-feira</source>
        <translation>el día %1 no es martes ni viernes</translation>
    </message>
    <message>
        <source>o número do concurso &quot;%1&quot; não condiz com a data %2 (seria o concurso %3)</source>
        <translation>el número de sorteo «%1» no corresponde a la fecha %2 (sería el sorteo %3)</translation>
    </message>
    <message>
        <source>a chave tem mais de 5 números ou 2 estrelas</source>
        <translation>la combinación tiene más de 5 números o de 2 estrellas</translation>
    </message>
    <message>
        <source>o número de vencedores do %1 (&quot;%2&quot;) não é um número inteiro</source>
        <translation>el número de acertantes del %1 («%2») no es un número entero</translation>
    </message>
    <message>
        <source>o valor do %1 (&quot;%2&quot;) não é uma quantia em euros</source>
        <translation>el importe del %1 («%2») no es una cantidad en euros</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser aberto: %2</source>
        <translation>No se ha podido abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>O ficheiro está vazio.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>O ficheiro não é um ficheiro de resultados oficiais: faltam as colunas %1.</source>
        <translation>El archivo no es un archivo de resultados oficiales: faltan las columnas %1.</translation>
    </message>
    <message>
        <source>o concurso %1 já vem na linha %2</source>
        <translation>el sorteo %1 ya aparece en la línea %2</translation>
    </message>
    <message>
        <source>A importação foi cancelada; nada foi alterado.</source>
        <translation>La importación se ha cancelado; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Concursos novos: %1<byte value="xd"/>Concursos actualizados: %2<byte value="xd"/>Concursos sem alterações: %3<byte value="xd"/>Linhas recusadas: %4</source>
        <translation>Sorteos nuevos: %1<byte value="xd"/>Sorteos actualizados: %2<byte value="xd"/>Sorteos sin cambios: %3<byte value="xd"/>Líneas rechazadas: %4</translation>
    </message>
    <message>
        <source>Os prémios das apostas de %1 concursos não foram calculados.</source>
        <translation>No se han calculado los premios de las apuestas de %1 sorteos.</translation>
    </message>
    <message>
        <source>Linha %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>… e mais %1 linhas recusadas.</source>
        <translation>… y %1 líneas rechazadas más.</translation>
    </message>
    <message>
        <source>Guarde ou cancele primeiro a alteração em curso no registo de chaves.</source>
        <translation>Guarde o cancele primero el cambio en curso en el registro de sorteos.</translation>
    </message>
    <message>
        <source>o concurso %1 está registado com a data %2</source>
        <translation>el sorteo %1 está registrado con la fecha %2</translation>
    </message>
    <message>
        <source>o dia %1 está registado como concurso %2</source>
        <translation>el día %1 está registrado como sorteo %2</translation>
    </message>
    <message>
        <source>a linha tem %1 campos e o cabeçalho tem %2</source>
        <translation>la línea tiene %1 campos y la cabecera tiene %2</translation>
    </message>
    <message>
        <source>a data %1 não é de um concurso já sorteado (o primeiro foi a %2)</source>
        <translation>la fecha %1 no es de un sorteo ya celebrado (el primero fue el %2)</translation>
    </message>
    <message>
        <source>O ficheiro %1 não existe.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>%1 não é um ficheiro comum e não pode ser importado.</source>
        <translation>%1 no es un archivo normal y no se puede importar.</translation>
    </message>
    <message>
        <source>O ficheiro %1 tem %2 MB e um ficheiro de resultados tem no máximo %3 MB.</source>
        <translation>El archivo %1 tiene %2 MB y un archivo de resultados tiene como máximo %3 MB.</translation>
    </message>
    <message>
        <source>O ficheiro %1 tem mais de %2 MB e não pode ser importado.</source>
        <translation>El archivo %1 tiene más de %2 MB y no se puede importar.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser lido: %2</source>
        <translation>No se ha podido leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Concursos fechados mantidos como estavam, com valores diferentes no ficheiro: %1</source>
        <translation>Sorteos cerrados que se han quedado como estaban, con valores distintos en el archivo: %1</translation>
    </message>
    <message>
        <source>chave %1 → %2</source>
        <translation>combinación %1 → %2</translation>
    </message>
    <message>
        <source>ilegível</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>%1: falta no registo</source>
        <translation>%1: falta en el registro</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1, vencedores: %2 → %3</source>
        <translation>%1, acertantes: %2 → %3</translation>
    </message>
    <message>
        <source>%1 linhas de resultados a mais</source>
        <translation>%1 líneas de resultados de más</translation>
    </message>
    <message>
        <source>… e mais %1 concursos.</source>
        <translation>… y %1 sorteos más.</translation>
    </message>
    <message>
        <source>O ficheiro não é um ficheiro de resultados oficiais: o cabeçalho não é texto UTF-8 nem Latin-1.</source>
        <translation>El archivo no es un archivo de resultados oficiales: su cabecera no es texto UTF-8 ni Latin-1.</translation>
    </message>
    <message>
        <source>a estrela %1 não existia a %2: as estrelas eram então de 1 a %3</source>
        <translation>la estrella %1 no existía el %2: las estrellas iban entonces del 1 al %3</translation>
    </message>
    <message>
        <source>o ficheiro não tem as colunas do %1.º prémio, que os concursos desde %2 têm</source>
        <translation>el archivo no tiene las columnas del %1.º premio, que los sorteos tienen desde el %2</translation>
    </message>
    <message>
        <source>o %1 (&quot;%2&quot; vencedores, valor &quot;%3&quot;) não existia a %4: só há prémio para 2 números desde %5</source>
        <translation>el %1 (&quot;%2&quot; acertantes, valor &quot;%3&quot;) no existía el %4: 2 números solos solo tienen premio desde el %5</translation>
    </message>
    <message>
        <source>%1, linha %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>Concurso %1 (%2): %3 ganhos</source>
        <translation>Sorteo %1 (%2): %3 ganados</translation>
    </message>
    <message>
        <source>Concurso %1 (%2): nada ganho</source>
        <translation>Sorteo %1 (%2): nada ganado</translation>
    </message>
    <message>
        <source>Prémios das suas apostas:</source>
        <translation>Premios de sus apuestas:</translation>
    </message>
</context>
<context>
    <name>SorteiraApplication</name>
    <message>
        <source>Não foi possível concluir a operação pedida.</source>
        <translation>No se ha podido completar la operación solicitada.</translation>
    </message>
    <message>
        <source>Não foi possível concluir &quot;%1&quot;.</source>
        <translation>No se ha podido completar «%1».</translation>
    </message>
    <message>
        <source>O que já estava guardado não foi alterado. Pode tentar de novo; se o erro se repetir, verifique o espaço livre no disco, feche o programa e abra-o outra vez. Os pormenores técnicos estão em &quot;Mais detalhes&quot;.</source>
        <translation>Lo que ya estaba guardado no se ha modificado. Puede intentarlo de nuevo; si el error se repite, compruebe el espacio libre en el disco, cierre el programa y vuelva a abrirlo. Los detalles técnicos están en «Más detalles».</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Não foi possível criar o ficheiro de bloqueio na pasta &quot;%1&quot;: %2.
O programa vai fechar.</source>
        <translation>No se ha podido crear el archivo de bloqueo en la carpeta «%1»: %2.
El programa se cerrará.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser guardado: %2</source>
        <translation>No se ha podido guardar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Os seus dados ficam na pasta de trabalho &quot;%1&quot; e serão usados no próximo arranque.</source>
        <translation>Sus datos se quedan en la carpeta de trabajo «%1» y se usarán en el próximo inicio.</translation>
    </message>
    <message>
        <source>Dados danificados</source>
        <translation>Datos dañados</translation>
    </message>
    <message>
        <source>A cópia de segurança foi reposta.<byte value="xd"/>Os dados que havia antes ficaram na pasta &quot;%1&quot;.</source>
        <translation>Se ha restaurado la copia de seguridad.<byte value="xd"/>Los datos anteriores se han conservado en la carpeta «%1».</translation>
    </message>
    <message>
        <source>A última alteração dos ficheiros de dados foi interrompida antes de estar completa.<byte value="xd"/>Os dados ficam como estavam antes dela.</source>
        <translation>La última modificación de los archivos de datos se interrumpió antes de completarse.<byte value="xd"/>Los datos quedan como estaban antes de esa modificación.</translation>
    </message>
    <message>
        <source>Da última vez os ficheiros de dados não puderam ser guardados.<byte value="xd"/>Os dados dessa sessão foram recuperados da pasta de trabalho e serão guardados quando o programa fechar.</source>
        <translation>La última vez no se pudieron guardar los archivos de datos.<byte value="xd"/>Los datos de esa sesión se han recuperado de la carpeta de trabajo y se guardarán cuando se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Mais detalhes</source>
        <translation>Más detalles</translation>
    </message>
</context>
<context>
    <name>TPrintAllBets</name>
    <message>
        <source>Boletim</source>
        <translation>Boleto</translation>
    </message>
    <message>
        <source>Aposta</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Valor(€)</source>
        <translation>Coste (€)</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Apostas do Euromilhões</source>
        <translation>Apuestas de Euromillones</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>TPrintAllKeys</name>
    <message>
        <source>Sorteio n.</source>
        <translation>Sorteo n.º</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Fecha del sorteo:</translation>
    </message>
    <message>
        <source>Números da chave:</source>
        <translation>Números sorteados:</translation>
    </message>
    <message>
        <source>Estrelas da chave:</source>
        <translation>Estrellas sorteadas:</translation>
    </message>
    <message>
        <source>País vencedor:</source>
        <translation>País ganador:</translation>
    </message>
    <message>
        <source>Prémio</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>N. de Vencedores</source>
        <translation>N.º de acertantes</translation>
    </message>
    <message>
        <source>Valor (€)</source>
        <translation>Importe (€)</translation>
    </message>
    <message>
        <source>Chaves do Euromilhões</source>
        <translation>Sorteos de Euromillones</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>TPrintBet</name>
    <message>
        <source>Boletim</source>
        <translation>Boleto</translation>
    </message>
    <message>
        <source>Aposta</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Valor(€)</source>
        <translation>Coste (€)</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Apostas do Euromilhões</source>
        <translation>Apuestas de Euromillones</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>TPrintKeys</name>
    <message>
        <source>Sorteio n.</source>
        <translation>Sorteo n.º</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Fecha del sorteo:</translation>
    </message>
    <message>
        <source>Números da chave:</source>
        <translation>Números sorteados:</translation>
    </message>
    <message>
        <source>Estrelas da chave:</source>
        <translation>Estrellas sorteadas:</translation>
    </message>
    <message>
        <source>País vencedor:</source>
        <translation>País ganador:</translation>
    </message>
    <message>
        <source>Prémio</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>N. de Vencedores</source>
        <translation>N.º de acertantes</translation>
    </message>
    <message>
        <source>Valor (€)</source>
        <translation>Importe (€)</translation>
    </message>
    <message>
        <source>Chaves do Euromilhões</source>
        <translation>Sorteos de Euromillones</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>TPrintStatistics</name>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>TViewRel</name>
    <message>
        <source>Relatórios guardados (*.qrp *.QRP)</source>
        <translation>Informes guardados (*.qrp *.QRP)</translation>
    </message>
    <message>
        <source>Abrir um relatório guardado</source>
        <translation>Abrir un informe guardado</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Ficheiros QuickRep (*.qrp)|*.qrp</source>
        <translation>Archivos QuickRep (*.qrp)|*.qrp</translation>
    </message>
    <message>
        <source>Ficheiros Adobe PDF(*.pdf)|*.pdf</source>
        <translation>Archivos Adobe PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Ficheiros Microsoft Excel(*.xls)|*.xls</source>
        <translation>Archivos Microsoft Excel (*.xls)|*.xls</translation>
    </message>
    <message>
        <source>Ficheiros HTML(*.html)|*.html</source>
        <translation>Archivos HTML (*.html)|*.html</translation>
    </message>
    <message>
        <source>Ficheiros TXT(*.txt)|*.txt</source>
        <translation>Archivos TXT (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Selecção da página: de 1 até</source>
        <translation>Selección de página: de 1 a</translation>
    </message>
    <message>
        <source>Digite o número da página:</source>
        <translation>Escriba el número de la página:</translation>
    </message>
    <message>
        <source>Guardar como</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Sem resultados.</source>
        <translation>Sin resultados.</translation>
    </message>
    <message>
        <source>O ficheiro não existe.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Sem título</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Pré-visualizar o relatório</source>
        <translation>Vista previa del informe</translation>
    </message>
    <message>
        <source>imprimir|imprime o relatório</source>
        <translation>imprimir|imprime el informe</translation>
    </message>
    <message>
        <source>abrir(QRP)|abre um relatório no formato quick report (qrp)</source>
        <translation>abrir(QRP)|abre un informe en formato quick report (qrp)</translation>
    </message>
    <message>
        <source>guardar(QRP)|guardar no formato quick report (qrp)</source>
        <translation>guardar(QRP)|guardar en formato quick report (qrp)</translation>
    </message>
    <message>
        <source>guardar(PDF)|guardar no formato acrobat reader (pdf)</source>
        <translation>guardar(PDF)|guardar en formato acrobat reader (pdf)</translation>
    </message>
    <message>
        <source>guardar(XLS)|guardar no formato Microsoft Excel (xls)</source>
        <translation>guardar(XLS)|guardar en formato Microsoft Excel (xls)</translation>
    </message>
    <message>
        <source>guardar(HTML)|guardar no formato html</source>
        <translation>guardar(HTML)|guardar en formato html</translation>
    </message>
    <message>
        <source>guardar(TXT)|guardar no formato txt</source>
        <translation>guardar(TXT)|guardar en formato txt</translation>
    </message>
    <message>
        <source>primeira página|ir para a primeira página</source>
        <translation>primera página|ir a la primera página</translation>
    </message>
    <message>
        <source>página anterior|ir para a página anterior</source>
        <translation>página anterior|ir a la página anterior</translation>
    </message>
    <message>
        <source>página seguinte|ir para a página seguinte</source>
        <translation>página siguiente|ir a la página siguiente</translation>
    </message>
    <message>
        <source>última página|ir para a última página</source>
        <translation>última página|ir a la última página</translation>
    </message>
    <message>
        <source>miniaturas|esconder ou mostrar miniaturas</source>
        <translation>miniaturas|ocultar o mostrar las miniaturas</translation>
    </message>
    <message>
        <source>ir para|procurar outra página</source>
        <translation>ir a|buscar otra página</translation>
    </message>
    <message>
        <source>altura|mostra a página em altura</source>
        <translation>altura|muestra la página entera en altura</translation>
    </message>
    <message>
        <source>largura|mostra a página à largura</source>
        <translation>anchura|muestra la página a lo ancho</translation>
    </message>
    <message>
        <source>100%|zoom a 100%</source>
        <translation>100%|zoom al 100%</translation>
    </message>
    <message>
        <source>zoom(-)|diminui o zoom da página</source>
        <translation>zoom(-)|reduce el zoom de la página</translation>
    </message>
    <message>
        <source>zoom(+)|aumenta o zoom da página</source>
        <translation>zoom(+)|aumenta el zoom de la página</translation>
    </message>
    <message>
        <source>procurar</source>
        <translation>buscar</translation>
    </message>
    <message>
        <source>sair|fechar esta janela</source>
        <translation>salir|cerrar esta ventana</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Digite o texto: </source>
        <translation>Escriba el texto: </translation>
    </message>
    <message>
        <source>Procurar texto</source>
        <translation>Buscar texto</translation>
    </message>
    <message>
        <source>O ficheiro %1 não foi escrito: %2</source>
        <translation>No se ha escrito el archivo %1: %2</translation>
    </message>
    <message>
        <source>O relatório %1 não pode ser aberto: %2</source>
        <translation>No se puede abrir el informe %1: %2</translation>
    </message>
</context>
<context>
    <name>TdlgAbout</name>
    <message>
        <source>Versão</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Acerca do programa</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>Informação sobre Sorteira</source>
        <translation>Información sobre Sorteira</translation>
    </message>
    <message>
        <source>Um programa para jogadores do EuroMilhões.
© 2026 A equipa do Sorteira. Todos os direitos reservados.</source>
        <translation>Un programa para jugadores de Euromillones.
© 2026 El equipo de Sorteira. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Leia-me</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Agradecimentos</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>TdlgBets</name>
    <message>
        <source>Apostas</source>
        <translation>apuestas</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Importe:</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Quer eliminar</source>
        <translation>Quiere eliminar</translation>
    </message>
    <message>
        <source>Valor das Apostas:</source>
        <translation>Importe de las apuestas:</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>O boletim vai ter o nome:</source>
        <translation>El boleto tendrá el nombre:</translation>
    </message>
    <message>
        <source>Seleccione, no máximo, 11 números.</source>
        <translation>Seleccione como máximo 11 números.</translation>
    </message>
    <message>
        <source>Com 11 números, seleccione 2 estrelas.</source>
        <translation>Con 11 números, seleccione 2 estrellas.</translation>
    </message>
    <message>
        <source>Com 10 números, seleccione 3 estrelas.</source>
        <translation>Con 10 números, seleccione 3 estrellas.</translation>
    </message>
    <message>
        <source>Com 9 números, seleccione 4 estrelas.</source>
        <translation>Con 9 números, seleccione 4 estrellas.</translation>
    </message>
    <message>
        <source>Com 8 números, seleccione 5 estrelas.</source>
        <translation>Con 8 números, seleccione 5 estrellas.</translation>
    </message>
    <message>
        <source>Com 7 números, seleccione 9 estrelas.</source>
        <translation>Con 7 números, seleccione 9 estrellas.</translation>
    </message>
    <message>
        <source>As apostas múltiplas só são aceites na 1ª coluna.</source>
        <translation>Las apuestas múltiples solo se aceptan en la 1.ª columna.</translation>
    </message>
    <message>
        <source>A 1ª aposta não está completa.</source>
        <translation>La 1.ª apuesta no está completa.</translation>
    </message>
    <message>
        <source>A 2ª aposta não está completa.</source>
        <translation>La 2.ª apuesta no está completa.</translation>
    </message>
    <message>
        <source>A 3ª aposta não está completa.</source>
        <translation>La 3.ª apuesta no está completa.</translation>
    </message>
    <message>
        <source>A 4ª aposta não está completa.</source>
        <translation>La 4.ª apuesta no está completa.</translation>
    </message>
    <message>
        <source>[seleccionar]</source>
        <translation>[seleccionar]</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>Los cambios no se han guardado.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>¿Guardarlos ahora?</translation>
    </message>
    <message>
        <source>1 APOSTA</source>
        <translation>1 APUESTA</translation>
    </message>
    <message>
        <source>2 APOSTAS</source>
        <translation>2 APUESTAS</translation>
    </message>
    <message>
        <source>3 APOSTAS</source>
        <translation>3 APUESTAS</translation>
    </message>
    <message>
        <source>4 APOSTAS</source>
        <translation>4 APUESTAS</translation>
    </message>
    <message>
        <source>5 APOSTAS</source>
        <translation>5 APUESTAS</translation>
    </message>
    <message>
        <source>Múltiplas</source>
        <translation>Múltiples</translation>
    </message>
    <message>
        <source>Simples</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>novo boletim</source>
        <translation>nuevo boleto</translation>
    </message>
    <message>
        <source>guardar alterações</source>
        <translation>guardar los cambios</translation>
    </message>
    <message>
        <source>cancelar alterações</source>
        <translation>cancelar los cambios</translation>
    </message>
    <message>
        <source>eliminar boletim</source>
        <translation>eliminar el boleto</translation>
    </message>
    <message>
        <source>imprimir boletim</source>
        <translation>imprimir el boleto</translation>
    </message>
    <message>
        <source>imprimir todos os boletins</source>
        <translation>imprimir todos los boletos</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Gerar Apostas</source>
        <translation>Generar apuestas</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Concurso:</source>
        <translation>Sorteo:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Boletim:</source>
        <translation>Boleto:</translation>
    </message>
    <message>
        <source>clique para mostrar as apostas dos boletins</source>
        <translation>haga clic para mostrar las apuestas de los boletos</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Números</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Estrellas</translation>
    </message>
    <message>
        <source>Tipo de Apostas:</source>
        <translation>Tipo de apuestas:</translation>
    </message>
    <message>
        <source>Seja responsável, aposte com moderação!</source>
        <translation>¡Sea responsable, apueste con moderación!</translation>
    </message>
    <message>
        <source>Apostas Aleatórias:</source>
        <translation>Apuestas automáticas:</translation>
    </message>
    <message>
        <source>%1 N + %2 E</source>
        <translation>%1 N + %2 E</translation>
    </message>
    <message>
        <source>Apostas simples aleatórias</source>
        <translation>Apuestas simples automáticas</translation>
    </message>
    <message>
        <source>Aposta múltipla aleatória</source>
        <translation>Apuesta múltiple automática</translation>
    </message>
    <message>
        <source>Aposta %1</source>
        <translation>Apuesta %1</translation>
    </message>
    <message>
        <source>1 Aposta</source>
        <translation>1 apuesta</translation>
    </message>
</context>
<context>
    <name>TdlgKeys</name>
    <message>
        <source>domingo</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>segunda-feira</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>terça-feira</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>quarta-feira</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>quinta-feira</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>sexta-feira</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>sábado</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Semana</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation>1.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation>5 Aciertos y 2 Estrellas</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation>2.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation>5 Aciertos y 1 Estrella</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation>3.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation>5 Aciertos</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation>4.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation>4 Aciertos y 2 Estrellas</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation>5.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation>4 Aciertos y 1 Estrella</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation>6.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation>3 Aciertos y 2 Estrellas</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation>7.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation>4 Aciertos</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation>8.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation>2 Aciertos y 2 Estrellas</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation>9.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation>3 Aciertos y 1 Estrella</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation>10.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation>3 Aciertos</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation>11.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation>1 Acierto y 2 Estrellas</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation>12.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation>2 Aciertos y 1 Estrella</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation>13.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation>2 Aciertos</translation>
    </message>
    <message>
        <source>Sem prémio</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>Falta o ficheiro Tavorin.DLL no computador.</source>
        <translation>Falta el archivo Tavorin.DLL en el ordenador.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Foi registado o Concurso com o número</source>
        <translation>Se ha registrado el sorteo con el número</translation>
    </message>
    <message>
        <source>Depois do sorteio, insira os números e estrelas e os resultados oficiais do concurso.</source>
        <translation>Después del sorteo, introduzca los números y las estrellas y los resultados oficiales del sorteo.</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Quer eliminar</source>
        <translation>Quiere eliminar</translation>
    </message>
    <message>
        <source>Registar o concurso</source>
        <translation>Registrar el sorteo</translation>
    </message>
    <message>
        <source>Quer imprimir também os resultados?</source>
        <translation>¿Quiere imprimir también los resultados?</translation>
    </message>
    <message>
        <source>A chave tem 5 números e 2 estrelas.</source>
        <translation>La combinación tiene 5 números y 2 estrellas.</translation>
    </message>
    <message>
        <source>Actualização em curso, aguarde por favor...</source>
        <translation>Actualización en curso, espere, por favor…</translation>
    </message>
    <message>
        <source>Concurso n.</source>
        <translation>Sorteo n.º</translation>
    </message>
    <message>
        <source>Boletim  -  Aposta  -  Prémio  -  Valor</source>
        <translation>Boleto  -  Apuesta  -  Premio  -  Importe</translation>
    </message>
    <message>
        <source>Total de Prémios ------&gt;</source>
        <translation>Total de premios ------&gt;</translation>
    </message>
    <message>
        <source>O sorteio ainda não foi registado.</source>
        <translation>El sorteo aún no se ha registrado.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>Los cambios no se han guardado.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>¿Guardarlos ahora?</translation>
    </message>
    <message>
        <source>e o seu boletim</source>
        <translation>y su boleto</translation>
    </message>
    <message>
        <source>e os seus %1 boletins</source>
        <translation>y sus %1 boletos</translation>
    </message>
    <message>
        <source>Apostas do concurso n.</source>
        <translation>Apuestas del sorteo n.º</translation>
    </message>
    <message>
        <source>https://www.euro-millions.com/results/</source>
        <translation>https://www.euro-millions.com/results/</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>registar novo concurso</source>
        <translation>registrar un nuevo sorteo</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>cancelar</source>
        <translation>cancelar</translation>
    </message>
    <message>
        <source>eliminar chave</source>
        <translation>eliminar el sorteo</translation>
    </message>
    <message>
        <source>imprimir a chave</source>
        <translation>imprimir el sorteo</translation>
    </message>
    <message>
        <source>imprimir todas as chaves</source>
        <translation>imprimir todos los sorteos</translation>
    </message>
    <message>
        <source>pesquisa de chave</source>
        <translation>búsqueda de combinación</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>seleccione o sorteio</source>
        <translation>seleccione el sorteo</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Fecha del sorteo:</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Números</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Estrellas</translation>
    </message>
    <message>
        <source>Boletim</source>
        <translation>Boleto</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Resultados oficiais do sorteio:</source>
        <translation>Resultados oficiales del sorteo:</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Vencedores</source>
        <translation>Acertantes</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>País vencedor do 1. prémio deste concurso:</source>
        <translation>País ganador del 1.er premio de este sorteo:</translation>
    </message>
    <message>
        <source>Lista de prémios do concurso:</source>
        <translation>Lista de premios del sorteo:</translation>
    </message>
    <message>
        <source>Não existe nenhum concurso com a chave %1.</source>
        <translation>No existe el sorteo n.º %1.</translation>
    </message>
    <message>
        <source>O valor do %1 não foi aceite: &quot;%2&quot;.</source>
        <translation>El importe del %1 no se ha aceptado: «%2».</translation>
    </message>
    <message>
        <source>Escreva só algarismos, sem separador de milhares, com até 4 casas decimais depois de &quot;%1&quot; (por exemplo %2).</source>
        <translation>Escriba solo cifras, sin separador de miles, con hasta 4 decimales después de «%1» (por ejemplo %2).</translation>
    </message>
    <message>
        <source>O número de vencedores do %1 não foi aceite: &quot;%2&quot;.</source>
        <translation>El número de acertantes del %1 no se ha aceptado: «%2».</translation>
    </message>
    <message>
        <source>Escreva um número inteiro de 0 a %1, só com algarismos.</source>
        <translation>Escriba un número entero del 0 al %1, solo con cifras.</translation>
    </message>
    <message>
        <source>O concurso %1 de %2 não pode ser registado: a data tem de ser uma terça-feira ou sexta-feira e a chave da forma número/ano.</source>
        <translation>El sorteo %1 del %2 no se puede registrar: la fecha debe ser un martes o un viernes y el número de la forma número/año.</translation>
    </message>
    <message>
        <source>Os dados deste concurso estão danificados:</source>
        <translation>Los datos de este sorteo están dañados:</translation>
    </message>
    <message>
        <source>Aposta danificada: %1</source>
        <translation>Apuesta dañada: %1</translation>
    </message>
    <message>
        <source>os prémios não cabem numa quantia</source>
        <translation>los premios superan el importe más alto posible</translation>
    </message>
    <message>
        <source>Importar resultados oficiais</source>
        <translation>Importar resultados oficiales</translation>
    </message>
    <message>
        <source>Resultados oficiais (*.csv);;Todos os ficheiros (*)</source>
        <translation>Resultados oficiales (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Importar resultados oficiais…</source>
        <translation>Importar resultados oficiales…</translation>
    </message>
    <message>
        <source>A importar resultados oficiais…</source>
        <translation>Importando resultados oficiales…</translation>
    </message>
    <message>
        <source>O concurso %1 já está registado; verifique a data do concurso mais recente.</source>
        <translation>El sorteo %1 ya está registrado; compruebe la fecha del sorteo más reciente.</translation>
    </message>
    <message>
        <source>O dia %1 já está registado como concurso %2; verifique a data do concurso mais recente.</source>
        <translation>El día %1 ya está registrado como sorteo %2; compruebe la fecha del sorteo más reciente.</translation>
    </message>
    <message>
        <source>Actualizar resultados</source>
        <translation>Actualizar resultados</translation>
    </message>
    <message>
        <source>transfere os resultados oficiais mais recentes e regista os concursos novos</source>
        <translation>descarga los últimos resultados oficiales y registra los sorteos nuevos</translation>
    </message>
    <message numerus="yes">
        <source>O ficheiro tem valores diferentes dos registados para %n concurso(s) fechado(s):</source>
        <translation>
            <numerusform>El archivo tiene valores distintos de los registrados para %n sorteo cerrado:</numerusform>
            <numerusform>El archivo tiene valores distintos de los registrados para %n sorteos cerrados:</numerusform>
        </translation>
    </message>
    <message>
        <source>Substituir os valores registados pelos do ficheiro? Com &quot;Não&quot; os concursos fechados ficam como estão e o resto é importado.</source>
        <translation>¿Sustituir los valores registrados por los del archivo? Con «No», los sorteos cerrados se quedan como están y el resto se importa.</translation>
    </message>
    <message>
        <source>A transferir os resultados oficiais…</source>
        <translation>Descargando los resultados oficiales…</translation>
    </message>
    <message>
        <source>A registar os resultados oficiais…</source>
        <translation>Registrando los resultados oficiales…</translation>
    </message>
    <message>
        <source>A transferir os resultados oficiais: arquivo %1 de %2 (%3)…</source>
        <translation>Descargando los resultados oficiales: archivo %1 de %2 (%3)…</translation>
    </message>
    <message>
        <source>Resultados oficiais registados</source>
        <translation>Resultados oficiales registrados</translation>
    </message>
</context>
<context>
    <name>TdlgMSN</name>
    <message>
        <source>Actualização</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Por favor, aguarde ...</source>
        <translation>Espere, por favor…</translation>
    </message>
    <message>
        <source>Este processo pode ser demorado.</source>
        <translation>Este proceso puede tardar.</translation>
    </message>
</context>
<context>
    <name>TdlgMain</name>
    <message>
        <source>Sorteira - Registo de Apostas</source>
        <translation>Sorteira - Registro de apuestas</translation>
    </message>
    <message>
        <source>Sorteira - Registo de Chaves</source>
        <translation>Sorteira - Registro de sorteos</translation>
    </message>
    <message>
        <source>Sorteira - O programa</source>
        <translation>Sorteira - El programa</translation>
    </message>
    <message>
        <source>Sorteira - Acerca do programa</source>
        <translation>Sorteira - Acerca del programa</translation>
    </message>
    <message>
        <source>Sorteira - Prémios ganhos</source>
        <translation>Sorteira - Premios ganados</translation>
    </message>
    <message>
        <source>Sorteira - Estatísticas das apostas e dos sorteios</source>
        <translation>Sorteira - Estadísticas de las apuestas y de los sorteos</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>Los cambios no se han guardado.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>¿Guardarlos ahora?</translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation>1.ª categoría</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation>2.ª categoría</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation>3.ª categoría</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation>4.ª categoría</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation>5.ª categoría</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation>6.ª categoría</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation>7.ª categoría</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation>8.ª categoría</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation>9.ª categoría</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation>10.ª categoría</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation>11.ª categoría</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation>12.ª categoría</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation>13.ª categoría</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation>5 Aciertos y 2 Estrellas</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation>5 Aciertos y 1 Estrella</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation>5 Aciertos</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation>4 Aciertos y 2 Estrellas</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation>4 Aciertos y 1 Estrella</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation>3 Aciertos y 2 Estrellas</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation>4 Aciertos</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation>2 Aciertos y 2 Estrellas</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation>3 Aciertos y 1 Estrella</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation>3 Aciertos</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation>1 Acierto y 2 Estrellas</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation>2 Aciertos y 1 Estrella</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation>2 Aciertos</translation>
    </message>
    <message>
        <source>[não atribuído]</source>
        <translation>[no asignado]</translation>
    </message>
    <message>
        <source>Áustria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Bélgica</source>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Espanha</source>
        <translation>España</translation>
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
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Reino Unido</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Suíça</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>Actualização</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Ene</translation>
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
        <translation>Abr</translation>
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
        <translation>Ago</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Sept</translation>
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
        <translation>Dic</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-portugues.exe&apos;&apos; no computador.</source>
        <translation>Falta el archivo &apos;&apos;video-portugues.exe&apos;&apos; en el ordenador.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-english.exe&apos;&apos; no computador.</source>
        <translation>Falta el archivo &apos;&apos;video-english.exe&apos;&apos; en el ordenador.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-espanhol.exe&apos;&apos; no computador.</source>
        <translation>Falta el archivo &apos;&apos;video-espanhol.exe&apos;&apos; en el ordenador.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-français.exe&apos;&apos; no computador.</source>
        <translation>Falta el archivo &apos;&apos;video-français.exe&apos;&apos; en el ordenador.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-deutsch.exe&apos;&apos; no computador.</source>
        <translation>Falta el archivo &apos;&apos;video-deutsch.exe&apos;&apos; en el ordenador.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-italiano.exe&apos;&apos; no computador.</source>
        <translation>Falta el archivo &apos;&apos;video-italiano.exe&apos;&apos; en el ordenador.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão.</source>
        <translation>Hay una nueva versión disponible.</translation>
    </message>
    <message>
        <source>Actualizar agora?</source>
        <translation>¿Actualizar ahora?</translation>
    </message>
    <message>
        <source>Actualizações</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Não existe nova versão.</source>
        <translation>No hay ninguna versión nueva.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>El programa está actualizado.</translation>
    </message>
    <message>
        <source>Mudar o idioma fecha o programa e abre-o de novo no idioma escolhido.</source>
        <translation>Cambiar el idioma cierra el programa y lo vuelve a abrir en el idioma elegido.</translation>
    </message>
    <message>
        <source>Mudar agora?</source>
        <translation>¿Cambiar ahora?</translation>
    </message>
    <message>
        <source>Euromilhões...?</source>
        <translation>¿Euromillones…?</translation>
    </message>
    <message>
        <source>Registo de Apostas</source>
        <translation>Registro de apuestas</translation>
    </message>
    <message>
        <source>Registo de Chaves</source>
        <translation>Registro de sorteos</translation>
    </message>
    <message>
        <source>Prémios ganhos</source>
        <translation>Premios ganados</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Acerca do programa</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>Dicas &amp;&amp; Truques...</source>
        <translation>Consejos &amp;&amp; Trucos…</translation>
    </message>
    <message>
        <source>Ver Estatísticas</source>
        <translation>Ver estadísticas</translation>
    </message>
    <message>
        <source>Introdução</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>APOSTAS</source>
        <translation>APUESTAS</translation>
    </message>
    <message>
        <source>CONCURSOS</source>
        <translation>SORTEOS</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Fechar o programa</source>
        <translation>Cerrar programa</translation>
    </message>
    <message>
        <source>Exportar dados</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>Cópia de segurança</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Cópias de segurança (*.sorteira-backup)</source>
        <translation>Copias de seguridad (*.sorteira-backup)</translation>
    </message>
    <message>
        <source>Repor cópia de segurança</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Cópias de segurança (*.sorteira-backup);;Todos os ficheiros (*)</source>
        <translation>Copias de seguridad (*.sorteira-backup);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Importar resultados oficiais…</source>
        <translation>Importar resultados oficiales…</translation>
    </message>
    <message>
        <source>Exportar dados…</source>
        <translation>Exportar datos…</translation>
    </message>
    <message>
        <source>Cópia de segurança…</source>
        <translation>Copia de seguridad…</translation>
    </message>
    <message>
        <source>Repor cópia de segurança…</source>
        <translation>Restaurar copia de seguridad…</translation>
    </message>
    <message>
        <source>A pasta %1 já tem os ficheiros %2.<byte value="xd"/>Quer substituí-los?</source>
        <translation>La carpeta %1 ya contiene los archivos %2.<byte value="xd"/>¿Quiere sustituirlos?</translation>
    </message>
    <message>
        <source>Os dados foram exportados para a pasta %1.</source>
        <translation>Los datos se han exportado a la carpeta %1.</translation>
    </message>
    <message>
        <source>A cópia de segurança foi guardada em %1.</source>
        <translation>La copia de seguridad se ha guardado en %1.</translation>
    </message>
    <message>
        <source>Repor a cópia de segurança de %1 (versão %2 do programa)?</source>
        <translation>¿Restaurar la copia de seguridad del %1 (versión %2 del programa)?</translation>
    </message>
    <message>
        <source>Os dados actuais são postos de lado numa pasta do programa, e o programa recomeça com os dados da cópia.</source>
        <translation>Los datos actuales se apartan en una carpeta del programa, y el programa se reinicia con los datos de la copia.</translation>
    </message>
    <message>
        <source>A cópia de segurança será reposta quando o programa recomeçar.</source>
        <translation>La copia de seguridad se restaurará cuando el programa se reinicie.</translation>
    </message>
    <message>
        <source>Fechar o programa e instalar a nova versão agora?</source>
        <translation>¿Cerrar el programa e instalar la nueva versión ahora?</translation>
    </message>
    <message>
        <source>O ficheiro da nova versão foi alterado depois de transferido e foi apagado.</source>
        <translation>El archivo de la nueva versión se modificó después de descargarse y se ha eliminado.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o instalador %1. Pode instalá-lo mais tarde a partir da pasta do programa.</source>
        <translation>No se ha podido abrir el instalador %1. Puede instalarlo más tarde desde la carpeta del programa.</translation>
    </message>
    <message>
        <source>Actualizar resultados</source>
        <translation>Actualizar resultados</translation>
    </message>
    <message>
        <source>A janela aberta a partir da janela de trabalho ainda está aberta. Feche-a primeiro e depois escolha outra vez.</source>
        <translation>Una ventana abierta desde la ventana de trabajo sigue abierta. Ciérrela primero y vuelva a elegir.</translation>
    </message>
    <message>
        <source>Resultados oficiais registados</source>
        <translation>Resultados oficiales registrados</translation>
    </message>
    <message>
        <source>&amp;Ficheiro</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Vídeo de Ajuda</source>
        <translation>&amp;Vídeo de ayuda</translation>
    </message>
</context>
<context>
    <name>TdlgPrizes</name>
    <message>
        <source>Semana</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Introduza valores entre 1 e 53.</source>
        <translation>Introduzca valores entre 1 y 53.</translation>
    </message>
    <message>
        <source>A 1. semana não pode ser posterior à 2. semana.</source>
        <translation>La 1.ª semana no puede ser posterior a la 2.ª semana.</translation>
    </message>
    <message>
        <source>--&gt; Total =</source>
        <translation>--&gt; Total =</translation>
    </message>
    <message>
        <source>Evolução dos prémios no Ano de</source>
        <translation>Evolución de los premios en el año</translation>
    </message>
    <message>
        <source>Ver gráfico das semanas</source>
        <translation>Ver gráfico de las semanas</translation>
    </message>
    <message>
        <source>Datas ou Semanas</source>
        <translation>Fechas o semanas</translation>
    </message>
    <message>
        <source>Anos e Meses</source>
        <translation>Años y meses</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Seleccione a data</source>
        <translation>Seleccione la fecha</translation>
    </message>
    <message>
        <source>Mês Anterior</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Mês Seguinte</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Ano Anterior</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Ano Seguinte</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Gastos</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Euromilhões - Terça:</source>
        <translation>Martes:</translation>
    </message>
    <message>
        <source>Euromilhões - Sexta:</source>
        <translation>Viernes:</translation>
    </message>
    <message>
        <source>Total de Prémios:</source>
        <translation>Total de premios:</translation>
    </message>
    <message>
        <source>Total de Gastos:</source>
        <translation>Total de gastos:</translation>
    </message>
    <message>
        <source>Seleccione sempre o dia do último concurso da semana - Sexta-Feira.</source>
        <translation>Seleccione siempre el día del último sorteo de la semana: viernes.</translation>
    </message>
    <message>
        <source>[seleccione o ano]</source>
        <translation>[seleccione el año]</translation>
    </message>
    <message>
        <source>da semana</source>
        <translation>de la semana</translation>
    </message>
    <message>
        <source>até à semana</source>
        <translation>a la semana</translation>
    </message>
    <message>
        <source>Comparação de prémios e gastos nas semanas indicadas</source>
        <translation>Premios y gastos en las semanas elegidas</translation>
    </message>
    <message>
        <source>Semanas</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Valor (em €)</source>
        <translation>Importe (€)</translation>
    </message>
    <message>
        <source>Resumo do mês:</source>
        <translation>Resumen del mes:</translation>
    </message>
    <message>
        <source>Evolução dos prémios no Ano</source>
        <translation>Evolución de los premios en el año</translation>
    </message>
    <message>
        <source>Meses</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Janeiro</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>Fevereiro</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>Março</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>Abril</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>Maio</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>Junho</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>Julho</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>Agosto</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>Setembro</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>Outubro</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>Novembro</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>Dezembro</source>
        <translation>Diciembre</translation>
    </message>
</context>
<context>
    <name>TdlgSearch</name>
    <message>
        <source>5A + 2E</source>
        <translation>5A + 2E</translation>
    </message>
    <message>
        <source>5A + 1E</source>
        <translation>5A + 1E</translation>
    </message>
    <message>
        <source>5A + 0E</source>
        <translation>5A + 0E</translation>
    </message>
    <message>
        <source>4A + 2E</source>
        <translation>4A + 2E</translation>
    </message>
    <message>
        <source>4A + 1E</source>
        <translation>4A + 1E</translation>
    </message>
    <message>
        <source>3A + 2E</source>
        <translation>3A + 2E</translation>
    </message>
    <message>
        <source>4A + 0E</source>
        <translation>4A + 0E</translation>
    </message>
    <message>
        <source>2A + 2E</source>
        <translation>2A + 2E</translation>
    </message>
    <message>
        <source>3A + 1E</source>
        <translation>3A + 1E</translation>
    </message>
    <message>
        <source>3A + 0E</source>
        <translation>3A + 0E</translation>
    </message>
    <message>
        <source>1A + 2E</source>
        <translation>1A + 2E</translation>
    </message>
    <message>
        <source>2A + 1E</source>
        <translation>2A + 1E</translation>
    </message>
    <message>
        <source>2A + 0E</source>
        <translation>2A + 0E</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Pesquisa em curso, aguarde por favor...</source>
        <translation>Búsqueda en curso, espere, por favor…</translation>
    </message>
    <message>
        <source>NÚMERO</source>
        <translation>NÚMERO</translation>
    </message>
    <message>
        <source>CONCURSO</source>
        <translation>SORTEO</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>ACERTOS</source>
        <translation>ACIERTOS</translation>
    </message>
    <message>
        <source>PRÉMIO</source>
        <translation>PREMIO</translation>
    </message>
    <message>
        <source>VALOR</source>
        <translation>IMPORTE</translation>
    </message>
    <message>
        <source>1. PRÉMIO</source>
        <translation>1. PREMIO</translation>
    </message>
    <message>
        <source>Pesquisa de chave</source>
        <translation>Búsqueda de combinación</translation>
    </message>
    <message>
        <source>Verificar prémios</source>
        <translation>Comprobar premios</translation>
    </message>
    <message>
        <source>Clique em 5 números e 2 estrelas e verifique se essa combinação já foi premiada.</source>
        <translation>Marque 5 números y 2 estrellas y compruebe si esa combinación ya ha tenido premio.</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Números</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Estrellas</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Lista de prémios encontrados nos sorteios:</source>
        <translation>Lista de premios encontrados en los sorteos:</translation>
    </message>
</context>
<context>
    <name>TdlgSplash</name>
    <message>
        <source>A iniciar, por favor aguarde ...</source>
        <translation>Iniciando, espere, por favor…</translation>
    </message>
</context>
<context>
    <name>TdlgStatistics</name>
    <message>
        <source>Frequência</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Frequência como número</source>
        <translation>Frecuencia como número</translation>
    </message>
    <message>
        <source>Frequência como estrela</source>
        <translation>Frecuencia como estrella</translation>
    </message>
    <message>
        <source>como número:</source>
        <translation>como número:</translation>
    </message>
    <message>
        <source>como estrela:</source>
        <translation>como estrella:</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>Chaves</source>
        <translation>Sorteos</translation>
    </message>
    <message>
        <source>Países Vencedores</source>
        <translation>Países ganadores</translation>
    </message>
    <message>
        <source>Clique no número:</source>
        <translation>Haga clic en el número:</translation>
    </message>
    <message>
        <source>Estatísticas do número seleccionado:</source>
        <translation>Estadísticas del número seleccionado:</translation>
    </message>
    <message>
        <source>total de números nas apostas:</source>
        <translation>total de números apostados:</translation>
    </message>
    <message>
        <source>total de números nos sorteios:</source>
        <translation>total de números sorteados:</translation>
    </message>
    <message>
        <source>total de estrelas nas apostas:</source>
        <translation>total de estrellas apostadas:</translation>
    </message>
    <message>
        <source>total de estrelas nos sorteios:</source>
        <translation>total de estrellas sorteadas:</translation>
    </message>
    <message>
        <source>número de vezes apostado:</source>
        <translation>veces apostado:</translation>
    </message>
    <message>
        <source>número de vezes extraído:</source>
        <translation>veces sorteado:</translation>
    </message>
    <message>
        <source>percentagem:</source>
        <translation>porcentaje:</translation>
    </message>
    <message>
        <source>Os números 10 e 11 só foram introduzidos como estrelas a partir de 10 de Maio de 2011.</source>
        <translation>Los números 10 y 11 solo se usan como estrellas desde el 10 de mayo de 2011.</translation>
    </message>
    <message>
        <source>O número 12 só foi introduzido como estrela a partir de 27 de Setembro de 2016.</source>
        <translation>El número 12 solo se usa como estrella desde el 27 de septiembre de 2016.</translation>
    </message>
    <message>
        <source>Freq/Total</source>
        <translation>Freq/Total</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Relação de países vencedores do 1. prémio:</source>
        <translation>Lista de países ganadores del 1.er premio:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>N. de vezes</source>
        <translation>N.º de veces</translation>
    </message>
    <message>
        <source>Percent.</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Montante</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Totais:</source>
        <translation>Totales:</translation>
    </message>
    <message>
        <source>Gráfico do número de vezes</source>
        <translation>Primeros premios por país</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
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
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Espanha</source>
        <translation>España</translation>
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
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Reino Unido</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Suíça</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>Visão Geral</source>
        <translation>Vista general</translation>
    </message>
</context>
<context>
    <name>TdlgTips</name>
    <message>
        <source>O EuroMilhões é uma lotaria jogada em alguns países europeus. Foi lançada num Sábado, no dia 7 de Fevereiro de 2004.</source>
        <translation>Euromillones es una lotería que se juega en varios países europeos. Se lanzó un sábado, el 7 de febrero de 2004.</translation>
    </message>
    <message>
        <source>O primeiro sorteio do EuroMilhões ocorreu em Paris, no dia 13 de Fevereiro de 2004.</source>
        <translation>El primer sorteo de Euromillones se celebró en París, el 13 de febrero de 2004.</translation>
    </message>
    <message>
        <source>Cada boletim tem 5 colunas onde são inseridas as apostas e uma aposta tem, pelo menos, 5 números e 2 estrelas.</source>
        <translation>Cada boleto tiene 5 columnas donde se anotan las apuestas, y una apuesta tiene al menos 5 números y 2 estrellas.</translation>
    </message>
    <message>
        <source>Se quiser jogar apostas múltiplas, só pode preencher a 1. coluna; as restantes têm de estar em branco.</source>
        <translation>Si quiere jugar apuestas múltiples, solo puede rellenar la 1.ª columna; las demás deben quedar en blanco.</translation>
    </message>
    <message>
        <source>O programa baseia-se no sistema português e um boletim tem o nome &apos;Boletim&apos; seguido dum número e do número do concurso. As apostas têm o nome &apos;Aposta&apos; seguido dum número.</source>
        <translation>El programa sigue el sistema portugués: un boleto se llama &apos;Boletim&apos; seguido de un número y del número del sorteo. Las apuestas se llaman &apos;Aposta&apos; seguido de un número.</translation>
    </message>
    <message>
        <source>A probabilidade de acertar na chave do primeiro prémio do EuroMilhões é de 1 em 139 838 160.</source>
        <translation>La probabilidad de acertar la combinación del primer premio de Euromillones es de 1 entre 139 838 160.</translation>
    </message>
    <message>
        <source>Durante o sorteio do EuroMilhões, são extraídos 5 números de 1 a 50 e duas estrelas que podem assumir valores de 1 a 12 de duas máquinas que contêm bolas numeradas. O prémio atribuído a cada jogador é diferente consoante a combinação obtida de números/estrelas.</source>
        <translation>Durante el sorteo de Euromillones se extraen 5 números del 1 al 50 y dos estrellas del 1 al 12 de dos máquinas que contienen bolas numeradas. El premio de cada jugador depende de la combinación de números y estrellas obtenida.</translation>
    </message>
    <message>
        <source>Na janela de chaves, insira o número do sorteio e os números e estrelas. Clique no botão &apos;Prémios ganhos&apos; para saber quanto ganhou.</source>
        <translation>En la ventana de sorteos, introduzca el número del sorteo y los números y estrellas. Haga clic en el botón &apos;Premios ganados&apos; para saber cuánto ha ganado.</translation>
    </message>
    <message>
        <source>O cálculo dos prémios nas apostas múltiplas é feito de acordo com a legislação portuguesa - Portaria n. 127/2011, de 31 de Março , e não é igual em todos os países.</source>
        <translation>El cálculo de los premios de las apuestas múltiples sigue la legislación portuguesa - Portaria n. 127/2011, de 31 de marzo - y no es igual en todos los países.</translation>
    </message>
    <message>
        <source>Na janela de apostas, podem ser geradas aleatoriamente apostas simples ou múltiplas.</source>
        <translation>En la ventana de apuestas se pueden generar al azar apuestas simples o múltiples.</translation>
    </message>
    <message>
        <source>Veja em estatísticas o número de vezes em que aposta ou foi sorteado um número - como acerto ou estrela.</source>
        <translation>En las estadísticas, vea cuántas veces ha apostado a un número o cuántas veces ha salido - como número o como estrella.</translation>
    </message>
    <message>
        <source>Nas estatísticas saiba o número de vezes que saiu o 1.º prémio a cada país participante.</source>
        <translation>En las estadísticas, descubra cuántas veces ha tocado el 1.er premio en cada país participante.</translation>
    </message>
    <message>
        <source>As apostas simples podem ter 5 combinações diferentes, correspondentes às 5 colunas do boletim.</source>
        <translation>Las apuestas simples pueden tener 5 combinaciones distintas, una por cada una de las 5 columnas del boleto.</translation>
    </message>
    <message>
        <source>As apostas múltiplas, obrigatórias na 1.ª coluna, podem ter 39 combinações diferentes.</source>
        <translation>Las apuestas múltiples, obligatoriamente en la 1.ª columna, pueden tener 39 combinaciones distintas.</translation>
    </message>
    <message>
        <source>A partir de 10 de Maio de 2011, as estrelas passaram de 9 para 11 e foi introduzida a 13. categoria de prémios (com o acerto em apenas 2 dos números sorteados).</source>
        <translation>Desde el 10 de mayo de 2011, las estrellas pasaron de 9 a 11 y se creó la 13.ª categoría de premios (acertando solo 2 de los números sorteados).</translation>
    </message>
    <message>
        <source>A partir de 27 de Setembro de 2016, as estrelas passaram de 11 para 12, mantendo-se o mesmo número de prémios.</source>
        <translation>Desde el 27 de septiembre de 2016, las estrellas pasaron de 11 a 12, con el mismo número de premios.</translation>
    </message>
    <message>
        <source>A partir do concurso 78/2016, de 27 de Setembro, sorteio n.º 941, o 6.º prémio passou a ser atribuído ao acerto em 3 números e 2 estrelas, por troca com o 7.º prémio (acerto em 4 números e 0 estrelas).</source>
        <translation>Desde el sorteo 78/2016, de 27 de septiembre, sorteo n.º 941, el 6.º premio corresponde a 3 números y 2 estrellas, intercambiado con el 7.º premio (4 números y 0 estrellas).</translation>
    </message>
    <message>
        <source>Em Portugal, os prémios de valor superior a 5.000 € estão sujeitos a imposto do selo, à taxa legal de 20%, nos termos da legislação em vigor a partir de 1 de Janeiro de 2013. Em Espanha e na Suíça, também começou a ser cobrada uma taxa a partir de 2013.</source>
        <translation>En Portugal, los premios de más de 5.000 € están sujetos al impuesto de timbre portugués, al tipo legal del 20 %, según la legislación vigente desde el 1 de enero de 2013. En España y en Suiza también se cobra un impuesto desde 2013.</translation>
    </message>
    <message>
        <source>&amp;Mostrar Dicas no arranque</source>
        <translation>&amp;Mostrar consejos al inicio</translation>
    </message>
    <message>
        <source>Dicas &amp; Truques</source>
        <translation>Consejos &amp; Trucos</translation>
    </message>
    <message>
        <source>Sabia que...</source>
        <translation>¿Sabía que…?</translation>
    </message>
    <message>
        <source>&amp;Dica Seguinte</source>
        <translation>Consejo &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>TdlgUpdate</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Progresso da transferência</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>A transferir a versão %1, build %2 (%3):</source>
        <translation>Descargando la versión %1, build %2 (%3):</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>As actualizações não estão configuradas: as definições não indicam o endereço do servidor.</source>
        <translation>Las actualizaciones no están configuradas: la configuración no indica la dirección del servidor.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>El programa está actualizado.</translation>
    </message>
    <message>
        <source>Versão %1, build %2, de %3.</source>
        <translation>Versión %1, build %2, del %3.</translation>
    </message>
    <message>
        <source>Não foi possível contactar o servidor de actualizações. Verifique a ligação à Internet.</source>
        <translation>No se ha podido contactar con el servidor de actualizaciones. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>O servidor de actualizações não respondeu a tempo.</source>
        <translation>El servidor de actualizaciones no ha respondido a tiempo.</translation>
    </message>
    <message>
        <source>O servidor de actualizações respondeu com um erro (%1).</source>
        <translation>El servidor de actualizaciones ha respondido con un error (%1).</translation>
    </message>
    <message>
        <source>A descrição da nova versão não tem uma assinatura válida e foi ignorada.</source>
        <translation>La descripción de la nueva versión no tiene una firma válida y se ha ignorado.</translation>
    </message>
    <message>
        <source>A descrição da nova versão está incompleta ou danificada.</source>
        <translation>La descripción de la nueva versión está incompleta o dañada.</translation>
    </message>
    <message>
        <source>A nova versão foi transferida e verificada:</source>
        <translation>La nueva versión se ha descargado y verificado:</translation>
    </message>
    <message>
        <source>A transferência foi cancelada. O ficheiro incompleto foi apagado.</source>
        <translation>La descarga se ha cancelado. El archivo incompleto se ha eliminado.</translation>
    </message>
    <message>
        <source>A transferência foi interrompida antes do fim. O ficheiro incompleto foi apagado.</source>
        <translation>La descarga se ha interrumpido antes de terminar. El archivo incompleto se ha eliminado.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não tem o tamanho anunciado e foi apagado.</source>
        <translation>El archivo descargado no tiene el tamaño anunciado y se ha eliminado.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não corresponde ao anunciado (SHA-256) e foi apagado.</source>
        <translation>El archivo descargado no corresponde al anunciado (SHA-256) y se ha eliminado.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não tem uma assinatura válida e foi apagado.</source>
        <translation>El archivo descargado no tiene una firma válida y se ha eliminado.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não é um pacote de instalação deste programa e foi apagado.</source>
        <translation>El archivo descargado no es un paquete de instalación de este programa y se ha eliminado.</translation>
    </message>
    <message>
        <source>Não foi possível guardar o ficheiro transferido: %1</source>
        <translation>No se ha podido guardar el archivo descargado: %1</translation>
    </message>
</context>
<context>
    <name>outputFile</name>
    <message>
        <source>Não foi indicado nenhum ficheiro.</source>
        <translation>No se ha indicado ningún archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é uma ligação que não leva a nenhum ficheiro.</source>
        <translation>«%1» es un enlace que no lleva a ningún archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; fica na pasta dos dados do programa (%2), onde nada pode ser gravado por cima dos seus ficheiros. Escolha outra pasta.</source>
        <translation>«%1» está en la carpeta de datos del programa (%2), donde no se puede escribir nada encima de sus archivos. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é uma pasta.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um ficheiro comum e não pode ser substituído.</source>
        <translation>«%1» no es un archivo normal y no se puede sustituir.</translation>
    </message>
    <message>
        <source>A pasta de &quot;%1&quot; não existe.</source>
        <translation>La carpeta de «%1» no existe.</translation>
    </message>
    <message>
        <source>A pasta &quot;%1&quot; não pôde ser criada: %2</source>
        <translation>No se ha podido crear la carpeta «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>gatilho</source>
        <translation>disparador</translation>
    </message>
    <message>
        <source>vista</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>índice</source>
        <translation>índice</translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>Ocorreu um erro inesperado e o programa vai fechar.</source>
        <translation>Se ha producido un error inesperado y el programa se cerrará.</translation>
    </message>
    <message>
        <source>O que já estava gravado vai ser guardado nos ficheiros de dados.</source>
        <translation>Lo que ya estaba grabado se guardará en los ficheros de datos.</translation>
    </message>
    <message>
        <source>Os ficheiros de dados ficam como estavam; o próximo arranque recupera a pasta de trabalho.</source>
        <translation>Los ficheros de datos quedan como estaban; el próximo arranque recupera la carpeta de trabajo.</translation>
    </message>
</context>
<context>
    <name>SqliteEngine</name>
    <message>
        <source>O controlador de SQLite do Qt (QSQLITE) não está instalado ou não abre bases de dados.<byte value="xd"/>O programa vai fechar.</source>
        <translation>El controlador de SQLite de Qt (QSQLITE) no está instalado o no abre bases de datos.<byte value="xd"/>El programa se cerrará.</translation>
    </message>
    <message>
        <source>O controlador de SQLite do Qt usa o SQLite %1, mas o programa usa o SQLite %2.<byte value="xd"/>Os dois têm de ser a mesma biblioteca: instale o programa com as bibliotecas do sistema. O programa vai fechar.</source>
        <translation>El controlador de SQLite de Qt usa SQLite %1, pero el programa usa SQLite %2.<byte value="xd"/>Los dos tienen que ser la misma biblioteca: instale el programa con las bibliotecas del sistema. El programa se cerrará.</translation>
    </message>
</context>
<context>
    <name>OverviewTest</name>
    <message>
        <source>%1: intervalo curto demais para um teste. Cada um é esperado %2 vezes; o teste precisa de pelo menos 5.</source>
        <translation>%1: intervalo demasiado corto para una prueba. Cada uno se espera %2 veces; la prueba necesita al menos 5.</translation>
    </message>
    <message>
        <source>Ficaram fora do teste das estrelas %1 sorteios de um período com poucos sorteios para o seu número de estrelas.</source>
        <translation>%1 sorteos de un período con pocos sorteos para su número de estrellas quedaron fuera de la prueba de las estrellas.</translation>
    </message>
</context>
<context>
    <name>NumberPatterns</name>
    <message>
        <source>Padrões</source>
        <translation>Patrones</translation>
    </message>
    <message>
        <source>Ímpares e pares</source>
        <translation>Impares y pares</translation>
    </message>
    <message>
        <source>ímpares: %1, pares: %2</source>
        <translation>impares: %1, pares: %2</translation>
    </message>
    <message>
        <source>Baixos (1 a 25) e altos (26 a 50)</source>
        <translation>Bajos (1 a 25) y altos (26 a 50)</translation>
    </message>
    <message>
        <source>baixos: %1, altos: %2</source>
        <translation>bajos: %1, altos: %2</translation>
    </message>
    <message>
        <source>Números por dezena</source>
        <translation>Números por decena</translation>
    </message>
    <message>
        <source>Dezena</source>
        <translation>Decena</translation>
    </message>
    <message>
        <source>Soma dos cinco números</source>
        <translation>Suma de los cinco números</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Quartis da soma: %1, %2 e %3 (num sorteio justo: %4, %5 e %6).</source>
        <translation>Cuartiles de la suma: %1, %2 y %3 (en un sorteo justo: %4, %5 y %6).</translation>
    </message>
    <message>
        <source>Números seguidos</source>
        <translation>Números consecutivos</translation>
    </message>
    <message>
        <source>Pares de números seguidos</source>
        <translation>Pares de números consecutivos</translation>
    </message>
    <message>
        <source>Sorteios</source>
        <translation>Sorteos</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>% observada</source>
        <translation>% observado</translation>
    </message>
    <message>
        <source>% esperada</source>
        <translation>% esperado</translation>
    </message>
    <message>
        <source>Combinações repetidas</source>
        <translation>Combinaciones repetidas</translation>
    </message>
    <message>
        <source>Combinação</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>Datas</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Pares de sorteios com os mesmos cinco números: %1 (num sorteio justo: %2).</source>
        <translation>Pares de sorteos con los mismos cinco números: %1 (en un sorteo justo: %2).</translation>
    </message>
    <message>
        <source>Pares de sorteios com os mesmos cinco números e as mesmas duas estrelas: %1 (num sorteio justo: %2).</source>
        <translation>Pares de sorteos con los mismos cinco números y las mismas dos estrellas: %1 (en un sorteo justo: %2).</translation>
    </message>
    <message>
        <source>Nenhuma combinação saiu mais de uma vez.</source>
        <translation>Ninguna combinación salió más de una vez.</translation>
    </message>
    <message>
        <source>Pares número-estrela mais acima do esperado</source>
        <translation>Pares número-estrella más por encima de lo esperado</translation>
    </message>
    <message>
        <source>Pares número-estrela mais abaixo do esperado</source>
        <translation>Pares número-estrella más por debajo de lo esperado</translation>
    </message>
    <message>
        <source>Número + estrela</source>
        <translation>Número + estrella</translation>
    </message>
    <message>
        <source>Vezes</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Sorteios por dia da semana</source>
        <translation>Sorteos por día de la semana</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Números nos últimos meses</source>
        <translation>Números en los últimos meses</translation>
    </message>
    <message>
        <source>Estrelas nos últimos meses</source>
        <translation>Estrellas en los últimos meses</translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>Esperado em %1 meses</source>
        <translation>Esperado en %1 meses</translation>
    </message>
    <message>
        <source>Os dias dos sorteios são marcados, não sorteados: não há % esperada.</source>
        <translation>Los días de sorteo están fijados, no sorteados: no hay % esperado.</translation>
    </message>
</context>
<context>
    <name>TdlgWheel</name>
    <message>
        <source>sistema reduzido (roda)…</source>
        <translation>sistema reducido (rueda)…</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Guardar como boletins</source>
        <translation>Guardar como boletos</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Sistema reduzido (roda)</source>
        <translation>Sistema reducido (rueda)</translation>
    </message>
    <message>
        <source>Números do conjunto (6 a 50):</source>
        <translation>Números del conjunto (6 a 50):</translation>
    </message>
    <message>
        <source>Estrelas do conjunto (2 a 12):</source>
        <translation>Estrellas del conjunto (2 a 12):</translation>
    </message>
    <message>
        <source>Garantia dos números:</source>
        <translation>Garantía de los números:</translation>
    </message>
    <message>
        <source>%1 se %2</source>
        <translation>%1 si %2</translation>
    </message>
    <message>
        <source>Garantia das estrelas:</source>
        <translation>Garantía de las estrellas:</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Tempo de procura (segundos):</source>
        <translation>Tiempo de búsqueda (segundos):</translation>
    </message>
    <message>
        <source>Um sistema reduzido não altera a probabilidade de nenhuma aposta: apenas distribui as apostas para garantir o mínimo indicado sempre que a condição se verifica.</source>
        <translation>Un sistema reducido no cambia la probabilidad de ninguna apuesta: solo reparte las apuestas para garantizar el mínimo indicado siempre que se cumple la condición.</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>O concurso escolhido está fechado: as apostas não podem ser guardadas nele.</source>
        <translation>El sorteo elegido está cerrado: las apuestas no se pueden guardar en él.</translation>
    </message>
    <message>
        <source>Conjunto: %1 números, %2 estrelas.</source>
        <translation>Conjunto: %1 números, %2 estrellas.</translation>
    </message>
    <message>
        <source>Melhor conhecido: %1 apostas.</source>
        <translation>Mejor conocido: %1 apuestas.</translation>
    </message>
    <message>
        <source>Melhor conhecido: no máximo %1 apostas.</source>
        <translation>Mejor conocido: como máximo %1 apuestas.</translation>
    </message>
    <message>
        <source>Limite inferior: %1 apostas.</source>
        <translation>Límite inferior: %1 apuestas.</translation>
    </message>
    <message>
        <source>A condição verifica-se em %1 % dos sorteios.</source>
        <translation>La condición se cumple en el %1 % de los sorteos.</translation>
    </message>
    <message>
        <source>A procurar…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>A procurar… melhor até agora: %1 apostas; a tentar %2 (faltam %3 casos); %4 s</source>
        <translation>Buscando… mejor hasta ahora: %1 apuestas; probando %2 (faltan %3 casos); %4 s</translation>
    </message>
    <message>
        <source>Procura interrompida antes da primeira roda.</source>
        <translation>Búsqueda detenida antes de la primera rueda.</translation>
    </message>
    <message>
        <source>Este sistema é demasiado grande para ser procurado.</source>
        <translation>Este sistema es demasiado grande para buscarlo.</translation>
    </message>
    <message>
        <source>%1 apostas, custo %2.</source>
        <translation>%1 apuestas, coste %2.</translation>
    </message>
    <message>
        <source>Garantido: verificado em todos os %1 sorteios possíveis.</source>
        <translation>Garantizado: comprobado en los %1 sorteos posibles.</translation>
    </message>
    <message>
        <source>Não garantido: %1 dos %2 sorteios em que a condição se verifica não têm o mínimo garantido, por exemplo: %3</source>
        <translation>No garantizado: %1 de los %2 sorteos en que se cumple la condición no alcanzan el mínimo garantizado, por ejemplo: %3</translation>
    </message>
    <message>
        <source>%1 apostas guardadas em %2 boletins do concurso %3.</source>
        <translation>%1 apuestas guardadas en %2 boletos del sorteo %3.</translation>
    </message>
    <message>
        <source>Não foi possível escrever o ficheiro %1: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Exportar as apostas</source>
        <translation>Exportar las apuestas</translation>
    </message>
    <message>
        <source>Ficheiros CSV (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>O conjunto de números deve ter entre 6 e 50 números.</source>
        <translation>El conjunto debe tener entre 6 y 50 números.</translation>
    </message>
    <message>
        <source>Os números do conjunto devem ser distintos, de 1 a 50.</source>
        <translation>Los números del conjunto deben ser distintos, del 1 al 50.</translation>
    </message>
    <message>
        <source>A garantia dos números deve ser &quot;t se p&quot; com 1 ≤ t ≤ p ≤ 5.</source>
        <translation>La garantía de los números debe ser «t si p» con 1 ≤ t ≤ p ≤ 5.</translation>
    </message>
    <message>
        <source>O conjunto de estrelas deve ter entre 2 e 12 estrelas.</source>
        <translation>El conjunto de estrellas debe tener entre 2 y 12 estrellas.</translation>
    </message>
    <message>
        <source>As estrelas do conjunto devem ser distintas, de 1 a 12.</source>
        <translation>Las estrellas del conjunto deben ser distintas, del 1 al 12.</translation>
    </message>
    <message>
        <source>Uma garantia das estrelas precisa de um conjunto de estrelas.</source>
        <translation>Una garantía de las estrellas necesita un conjunto de estrellas.</translation>
    </message>
    <message>
        <source>A garantia das estrelas deve ser &quot;1 se 2&quot; ou &quot;2 se 2&quot;.</source>
        <translation>La garantía de las estrellas debe ser «1 si 2» o «2 si 2».</translation>
    </message>
    <message>
        <source>A aposta %1 não tem cinco números distintos de 1 a 50.</source>
        <translation>La apuesta %1 no tiene cinco números distintos del 1 al 50.</translation>
    </message>
    <message>
        <source>A aposta %1 não tem duas estrelas distintas de 1 a 12.</source>
        <translation>La apuesta %1 no tiene dos estrellas distintas del 1 al 12.</translation>
    </message>
</context>
</TS>
