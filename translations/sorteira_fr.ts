<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pt_PT">
<context>
    <name>DataBackup</name>
    <message>
        <source>%1 seria maior do que qualquer registo deste programa</source>
        <translation>%1 serait plus grand que tout registre de ce programme</translation>
    </message>
    <message>
        <source>O ficheiro %1 não é uma cópia de segurança válida deste programa: %2.</source>
        <translation>Le fichier %1 n&apos;est pas une sauvegarde valide de ce programme : %2.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser lido: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>A cópia de segurança %1 não pôde ser escrita: %2</source>
        <translation>La sauvegarde %1 n&apos;a pas pu être écrite : %2</translation>
    </message>
    <message>
        <source>não começa como uma cópia de segurança</source>
        <translation>son en-tête n&apos;est pas celui d&apos;une sauvegarde</translation>
    </message>
    <message>
        <source>a descrição do conteúdo está danificada</source>
        <translation>la description du contenu est endommagée</translation>
    </message>
    <message>
        <source>não contém os ficheiros de dados deste programa</source>
        <translation>il ne contient pas les fichiers de données de ce programme</translation>
    </message>
    <message>
        <source>o ficheiro está incompleto</source>
        <translation>le fichier est incomplet</translation>
    </message>
    <message>
        <source>o ficheiro tem dados a mais</source>
        <translation>le fichier contient des données en trop</translation>
    </message>
    <message>
        <source>o conteúdo de %1 não confere com a sua soma de verificação</source>
        <translation>le contenu de %1 ne correspond pas à sa somme de contrôle</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser escrito: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>%1 não abre com as chaves deste programa</source>
        <translation>%1 ne s&apos;ouvre pas avec les clés de ce programme</translation>
    </message>
    <message>
        <source>A pasta %1 não pôde ser criada.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser movido para %2.</source>
        <translation>Le fichier %1 n&apos;a pas pu être déplacé vers %2.</translation>
    </message>
    <message>
        <source>%1 não é um registo deste programa</source>
        <translation>%1 n&apos;est pas un registre de ce programme</translation>
    </message>
    <message>
        <source>%1 tem código que este programa não escreve (%2)</source>
        <translation>%1 contient du code que ce programme n’écrit pas (%2)</translation>
    </message>
</context>
<context>
    <name>FirstDrawDialog</name>
    <message>
        <source>Primeiro concurso</source>
        <translation>Premier tirage</translation>
    </message>
    <message>
        <source>O registo ainda não tem concursos. Indique o número e a data do primeiro concurso a registar.</source>
        <translation>Le registre n&apos;a encore aucun tirage. Indiquez le numéro et la date du premier tirage à enregistrer.</translation>
    </message>
    <message>
        <source>Número do concurso no ano:</source>
        <translation>Numéro du tirage dans l&apos;année :</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Date du tirage :</translation>
    </message>
    <message>
        <source>Concurso:</source>
        <translation>Tirage :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>O sorteio realiza-se às terças-feiras e às sextas-feiras: escolha uma data num desses dias.</source>
        <translation>Le tirage a lieu le mardi et le vendredi : choisissez une date tombant l&apos;un de ces jours.</translation>
    </message>
</context>
<context>
    <name>LanguageDispatcher</name>
    <message>
        <source>%1?</source>
        <extracomment>The question mark and its spacing; %1 is the question&apos;s text.</extracomment>
        <translation>%1&#x202f;?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>NumberOverview</name>
    <message>
        <source>Estatísticas dos números e estrelas</source>
        <translation>Statistiques des numéros et des étoiles</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Estrela</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Vezes</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>% sorteios</source>
        <translation>% des tirages</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Desvio</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Desde a última</source>
        <translation>Depuis la dernière</translation>
    </message>
    <message>
        <source>Intervalo médio</source>
        <translation>Intervalle moyen</translation>
    </message>
    <message>
        <source>Maior intervalo</source>
        <translation>Plus long intervalle</translation>
    </message>
    <message>
        <source>Nos últimos %1</source>
        <translation>Dans les %1 derniers</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Pares de números mais frequentes</source>
        <translation>Paires de numéros les plus fréquentes</translation>
    </message>
    <message>
        <source>Pares de números menos frequentes</source>
        <translation>Paires de numéros les moins fréquentes</translation>
    </message>
    <message>
        <source>Pares de estrelas mais frequentes</source>
        <translation>Paires d&apos;étoiles les plus fréquentes</translation>
    </message>
    <message>
        <source>Pares de estrelas menos frequentes</source>
        <translation>Paires d&apos;étoiles les moins fréquentes</translation>
    </message>
    <message>
        <source>Teste do qui-quadrado</source>
        <translation>Test du khi-deux</translation>
    </message>
    <message>
        <source>Qui-quadrado</source>
        <translation>Khi-deux</translation>
    </message>
    <message>
        <source>Graus de liberdade</source>
        <translation>Degrés de liberté</translation>
    </message>
    <message>
        <source>Valor p</source>
        <translation>Valeur p</translation>
    </message>
    <message>
        <source>%1: compatível com um sorteio justo (nível de 1 %).</source>
        <translation>%1 : compatible avec un tirage équitable (seuil de 1 %).</translation>
    </message>
    <message>
        <source>%1: não compatível com um sorteio justo (nível de 1 %).</source>
        <translation>%1 : non compatible avec un tirage équitable (seuil de 1 %).</translation>
    </message>
    <message>
        <source>%1: sorteios insuficientes para o teste.</source>
        <translation>%1 : pas assez de tirages pour le test.</translation>
    </message>
    <message>
        <source>Cada sorteio é independente dos anteriores: um número que não sai há muito tempo não fica por isso mais provável.</source>
        <translation>Chaque tirage est indépendant des précédents : un numéro qui n&apos;est pas sorti depuis longtemps n&apos;a pas plus de chances pour autant.</translation>
    </message>
    <message>
        <source>%1 sorteios, de %2 a %3</source>
        <translation>%1 tirages, du %2 au %3</translation>
    </message>
    <message>
        <source>Não há sorteios fechados e válidos no intervalo escolhido.</source>
        <translation>Aucun tirage clos et valide dans la période choisie.</translation>
    </message>
    <message>
        <source>Sorteios danificados deixados de fora: %1</source>
        <translation>Tirages endommagés laissés de côté : %1</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>últimos 10</source>
        <translation>10 derniers</translation>
    </message>
    <message>
        <source>últimos 25</source>
        <translation>25 derniers</translation>
    </message>
    <message>
        <source>últimos 50</source>
        <translation>50 derniers</translation>
    </message>
    <message>
        <source>últimos 100</source>
        <translation>100 derniers</translation>
    </message>
    <message>
        <source>todos</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>copiar tabela</source>
        <translation>copier le tableau</translation>
    </message>
    <message>
        <source>imprimir</source>
        <translation>imprimer</translation>
    </message>
    <message>
        <source>De:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>Até:</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>Sorteios recentes:</source>
        <translation>Tirages récents :</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Mapa dos pares</source>
        <translation>Carte des paires</translation>
    </message>
    <message>
        <source>Vezes que saiu cada número</source>
        <translation>Sorties de chaque numéro</translation>
    </message>
    <message>
        <source>Vezes que saiu cada estrela</source>
        <translation>Sorties de chaque étoile</translation>
    </message>
    <message>
        <source>Mapa dos pares de números: quanto mais escura a casa, mais vezes os dois números saíram juntos.</source>
        <translation>Carte des paires de numéros : plus la case est foncée, plus les deux numéros sont sortis ensemble.</translation>
    </message>
    <message>
        <source>O teste compara as vezes que cada número e cada estrela saiu com as vezes esperadas num sorteio justo. Um valor p abaixo de 1 % diria que as diferenças são grandes demais para serem só acaso.</source>
        <translation>Le test compare les sorties de chaque numéro et de chaque étoile à celles qu&apos;un tirage équitable donnerait. Une valeur p inférieure à 1 % dirait que les écarts sont trop grands pour n&apos;être que le hasard.</translation>
    </message>
</context>
<context>
    <name>PendingWindow</name>
    <message>
        <source>Esta janela ainda não faz parte desta versão do programa.</source>
        <translation>Cette fenêtre ne fait pas encore partie de cette version du programme.</translation>
    </message>
</context>
<context>
    <name>PickButton</name>
    <message>
        <source>Número %1</source>
        <translation>Numéro %1</translation>
    </message>
    <message>
        <source>Estrela %1</source>
        <translation>Étoile %1</translation>
    </message>
</context>
<context>
    <name>RegisterCheck</name>
    <message>
        <source>sem chave (n.º %1)</source>
        <translation>sans numéro de tirage (n° %1)</translation>
    </message>
    <message>
        <source>a chave do concurso não é válida</source>
        <translation>le numéro du tirage n&apos;est pas valide</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não existe</source>
        <translation>la date « %1 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>a data %1 não é terça-feira nem sexta-feira</source>
        <translation>la date %1 n&apos;est ni un mardi ni un vendredi</translation>
    </message>
    <message>
        <source>não se sabe se o concurso está fechado</source>
        <translation>on ne sait pas si le tirage est clos</translation>
    </message>
    <message>
        <source>os números sorteados não são cinco números diferentes de 1 a 50</source>
        <translation>les numéros tirés ne sont pas cinq numéros différents de 1 à 50</translation>
    </message>
    <message>
        <source>as estrelas sorteadas não são duas estrelas diferentes de 1 a 12</source>
        <translation>les étoiles tirées ne sont pas deux étoiles différentes de 1 à 12</translation>
    </message>
    <message>
        <source>o concurso está registado %1 vezes</source>
        <translation>le tirage est enregistré %1 fois</translation>
    </message>
    <message>
        <source>o valor da linha %1 dos resultados não é uma quantia válida</source>
        <translation>le montant de la ligne %1 des résultats n&apos;est pas une somme valide</translation>
    </message>
    <message>
        <source>o número de vencedores da linha %1 dos resultados não é um número inteiro positivo</source>
        <translation>le nombre de gagnants de la ligne %1 des résultats n&apos;est pas un nombre entier positif ou nul</translation>
    </message>
    <message>
        <source>tem %1 linhas de resultados em vez de 13</source>
        <translation>il a %1 lignes de résultats au lieu de 13</translation>
    </message>
    <message>
        <source>os números não são números diferentes de 1 a 50</source>
        <translation>les numéros ne sont pas des numéros différents de 1 à 50</translation>
    </message>
    <message>
        <source>as estrelas não são estrelas diferentes de 1 a 12</source>
        <translation>les étoiles ne sont pas des étoiles différentes de 1 à 12</translation>
    </message>
    <message>
        <source>o nome da aposta não é válido</source>
        <translation>le nom de la grille n&apos;est pas valide</translation>
    </message>
    <message>
        <source>o código de aposta múltipla não é um número</source>
        <translation>le code de grille multiple n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 números e %2 estrelas não formam uma aposta</source>
        <translation>%1 numéros et %2 étoiles ne forment pas une grille</translation>
    </message>
    <message>
        <source>o código de aposta múltipla %1 não corresponde a %2 números e %3 estrelas</source>
        <translation>le code de grille multiple %1 ne correspond pas à %2 numéros et %3 étoiles</translation>
    </message>
    <message>
        <source>o custo não é uma quantia válida</source>
        <translation>le coût n&apos;est pas une somme valide</translation>
    </message>
    <message>
        <source>Concurso %1</source>
        <translation>Tirage %1</translation>
    </message>
    <message>
        <source>… e mais %1.</source>
        <translation>… et %1 de plus.</translation>
    </message>
    <message>
        <source>Alguns dados guardados não cumprem as regras do jogo. Estes concursos e boletins são mostrados, mas não são avaliados nem contam nos prémios e gastos até serem corrigidos:</source>
        <translation>Certaines données enregistrées ne respectent pas les règles du jeu. Ces tirages et bulletins sont affichés, mais ils ne sont ni évalués ni comptés dans les gains et les dépenses tant qu&apos;ils ne sont pas corrigés :</translation>
    </message>
    <message>
        <source>a linha %1 dos resultados tem valor ou vencedores, e só há prémio para 2 números desde %2</source>
        <translation>la ligne %1 des résultats a un montant ou des gagnants, et 2 numéros seuls ne gagnent que depuis le %2</translation>
    </message>
    <message>
        <source>a estrela %1 não existia a %2: as estrelas eram então de 1 a %3</source>
        <translation>l&apos;étoile %1 n&apos;existait pas le %2 : les étoiles allaient alors de 1 à %3</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>O ficheiro não é um relatório ou está danificado.</source>
        <translation>Le fichier n&apos;est pas un rapport ou il est endommagé.</translation>
    </message>
    <message>
        <source>O ficheiro não é um relatório.</source>
        <translation>Le fichier n&apos;est pas un rapport.</translation>
    </message>
    <message>
        <source>O relatório foi guardado por uma versão mais recente do programa.</source>
        <translation>Le rapport a été enregistré par une version plus récente du programme.</translation>
    </message>
    <message>
        <source>O relatório foi guardado por uma versão anterior do programa e já não pode ser aberto. Prepare-o de novo a partir dos dados.</source>
        <translation>Le rapport a été enregistré par une version antérieure du programme et ne peut plus être ouvert. Préparez-le à nouveau à partir des données.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>O documento PDF não pôde ser escrito.</source>
        <translation>Le document PDF n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>O relatório tem colunas demais para uma folha de cálculo.</source>
        <translation>Le rapport a trop de colonnes pour une feuille de calcul.</translation>
    </message>
</context>
<context>
    <name>ResultsDownload</name>
    <message>
        <source>O endereço dos resultados &quot;%1&quot; não é um endereço válido.</source>
        <translation>L&apos;adresse des résultats « %1 » n&apos;est pas une adresse valide.</translation>
    </message>
    <message>
        <source>O endereço dos resultados &quot;%1&quot; não é seguro: só são aceites endereços https.</source>
        <translation>L&apos;adresse des résultats « %1 » n&apos;est pas sûre : seules les adresses https sont acceptées.</translation>
    </message>
    <message>
        <source>o ficheiro recebido não é um arquivo ZIP</source>
        <translation>le fichier reçu n&apos;est pas une archive ZIP</translation>
    </message>
    <message>
        <source>o arquivo ZIP está danificado</source>
        <translation>l&apos;archive ZIP est endommagée</translation>
    </message>
    <message>
        <source>o arquivo tem %1 ficheiros em vez de um só ficheiro de resultados</source>
        <translation>l&apos;archive contient %1 fichiers au lieu d&apos;un seul fichier de résultats</translation>
    </message>
    <message>
        <source>o arquivo tem um ficheiro de nome inesperado (&quot;%1&quot;)</source>
        <translation>l&apos;archive contient un fichier au nom inattendu (« %1 »)</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo diz ter %2 MB, mais do que um ficheiro de resultados pode ter</source>
        <translation>le fichier %1 de l&apos;archive annonce %2 Mo, plus qu&apos;un fichier de résultats ne peut en faire</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo não pôde ser aberto</source>
        <translation>le fichier %1 de l&apos;archive n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo é maior do que diz ser</source>
        <translation>le fichier %1 de l&apos;archive est plus grand qu&apos;annoncé</translation>
    </message>
    <message>
        <source>o ficheiro %1 do arquivo está danificado</source>
        <translation>le fichier %1 de l&apos;archive est endommagé</translation>
    </message>
    <message>
        <source>o arquivo tem mais de %1 MB</source>
        <translation>l&apos;archive dépasse %1 Mo</translation>
    </message>
    <message>
        <source>o servidor não respondeu em %1 segundos</source>
        <translation>le serveur n&apos;a pas répondu en %1 secondes</translation>
    </message>
    <message>
        <source>o servidor respondeu com o erro %1 (%2)</source>
        <translation>le serveur a répondu par l&apos;erreur %1 (%2)</translation>
    </message>
    <message>
        <source>a ligação caiu antes de o arquivo chegar inteiro</source>
        <translation>la connexion a été coupée avant que l&apos;archive n&apos;arrive entière</translation>
    </message>
    <message>
        <source>o servidor não pôde ser contactado (%1)</source>
        <translation>le serveur n&apos;a pas pu être contacté (%1)</translation>
    </message>
    <message>
        <source>Os resultados oficiais foram transferidos.</source>
        <translation>Les résultats officiels ont été téléchargés.</translation>
    </message>
    <message>
        <source>A transferência dos resultados foi cancelada; nada foi alterado.</source>
        <translation>Le téléchargement des résultats a été annulé ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>O arquivo de resultados não pôde ser aberto: %1. Nada foi alterado.</source>
        <translation>L&apos;archive des résultats n&apos;a pas pu être ouverte : %1. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Os resultados não puderam ser transferidos: %1. Nada foi alterado.</source>
        <translation>Les résultats n&apos;ont pas pu être téléchargés : %1. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser lidos: %1 Nada foi alterado.</source>
        <translation>Les résultats téléchargés n&apos;ont pas pu être lus : %1 Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser registados: %1<byte value="xd"/>Nada foi alterado.</source>
        <translation>Les résultats téléchargés n&apos;ont pas pu être enregistrés : %1<byte value="xd"/>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Não há resultados novos: o registo já tem todos os concursos do ficheiro oficial.</source>
        <translation>Aucun nouveau résultat : le registre contient déjà tous les tirages du fichier officiel.</translation>
    </message>
    <message>
        <source>Resultados actualizados: %1 concursos novos registados e %2 concursos fechados.</source>
        <translation>Résultats mis à jour : %1 nouveaux tirages enregistrés et %2 tirages clos.</translation>
    </message>
    <message>
        <source>%1 concursos fechados têm no ficheiro oficial valores diferentes dos registados e ficaram como estavam; &quot;Importar resultados oficiais&quot; mostra-os.</source>
        <translation>%1 tirages clos ont dans le fichier officiel des valeurs différentes de celles enregistrées et sont restés tels quels ; « Importer les résultats officiels » les affiche.</translation>
    </message>
    <message>
        <source>Os prémios das apostas de %1 concursos não foram calculados.</source>
        <translation>Les gains des grilles de %1 tirages n&apos;ont pas été calculés.</translation>
    </message>
    <message>
        <source>%1 linhas do ficheiro oficial não puderam ser lidas.</source>
        <translation>%1 lignes du fichier officiel n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>o ficheiro recebido está vazio</source>
        <translation>le fichier reçu est vide</translation>
    </message>
    <message>
        <source>o arquivo ZIP recebido está vazio, sem nenhum ficheiro</source>
        <translation>l&apos;archive ZIP reçue est vide, sans aucun fichier</translation>
    </message>
    <message>
        <source>o arquivo ZIP recebido está cortado: falta-lhe o fim</source>
        <translation>l&apos;archive ZIP reçue est tronquée : il lui manque la fin</translation>
    </message>
    <message>
        <source>não há nenhum endereço de resultados</source>
        <translation>il n&apos;y a aucune adresse de résultats</translation>
    </message>
    <message>
        <source>o servidor enviou a transferência para um endereço que não é seguro (%1)</source>
        <translation>le serveur a renvoyé le téléchargement vers une adresse non sûre (%1)</translation>
    </message>
    <message>
        <source>a transferência não terminou em %1 segundos</source>
        <translation>le téléchargement ne s&apos;est pas terminé en %1 secondes</translation>
    </message>
    <message>
        <source>arquivo %1: %2</source>
        <translation>archive %1 : %2</translation>
    </message>
    <message>
        <source>Os resultados não foram transferidos: %1. Nada foi alterado.</source>
        <translation>Les résultats n&apos;ont pas été téléchargés : %1. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Os resultados transferidos do arquivo %1 não puderam ser lidos: %2</source>
        <translation>Les résultats téléchargés dans l&apos;archive %1 n&apos;ont pas pu être lus : %2</translation>
    </message>
    <message>
        <source>Os resultados transferidos não puderam ser lidos: %1</source>
        <translation>Les résultats téléchargés n&apos;ont pas pu être lus : %1</translation>
    </message>
    <message>
        <source>Nada foi alterado.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>O arquivo %1 não tem nenhum concurso.</source>
        <translation>L&apos;archive %1 ne contient aucun tirage.</translation>
    </message>
    <message>
        <source>Nenhuma das %1 linhas do arquivo %2 pôde ser lida:</source>
        <translation>Aucune des %1 lignes de l&apos;archive %2 n&apos;a pu être lue :</translation>
    </message>
</context>
<context>
    <name>ResultsImport</name>
    <message>
        <source>falta a estrela %1</source>
        <translation>l&apos;étoile %1 manque</translation>
    </message>
    <message>
        <source>falta o número %1</source>
        <translation>le numéro %1 manque</translation>
    </message>
    <message>
        <source>a estrela %1 (&quot;%2&quot;) não está entre 1 e %3</source>
        <translation>l&apos;étoile %1 (« %2 ») n&apos;est pas comprise entre 1 et %3</translation>
    </message>
    <message>
        <source>o número %1 (&quot;%2&quot;) não está entre 1 e %3</source>
        <translation>le numéro %1 (« %2 ») n&apos;est pas compris entre 1 et %3</translation>
    </message>
    <message>
        <source>estrelas repetidas</source>
        <translation>étoiles en double</translation>
    </message>
    <message>
        <source>números repetidos</source>
        <translation>numéros en double</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não se lê (dia/mês/ano)</source>
        <translation>la date « %1 » est illisible (jour/mois/année)</translation>
    </message>
    <message>
        <source>o dia %1 não é terça-feira nem sexta-feira</source>
        <translation>le %1 n&apos;est ni un mardi ni un vendredi</translation>
    </message>
    <message>
        <source>o número do concurso &quot;%1&quot; não condiz com a data %2 (seria o concurso %3)</source>
        <translation>le numéro de tirage « %1 » ne correspond pas à la date %2 (ce serait le tirage %3)</translation>
    </message>
    <message>
        <source>a chave tem mais de 5 números ou 2 estrelas</source>
        <translation>la combinaison a plus de 5 numéros ou de 2 étoiles</translation>
    </message>
    <message>
        <source>o número de vencedores do %1 (&quot;%2&quot;) não é um número inteiro</source>
        <translation>le nombre de gagnants du %1 (« %2 ») n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>o valor do %1 (&quot;%2&quot;) não é uma quantia em euros</source>
        <translation>le montant du %1 (« %2 ») n&apos;est pas une somme en euros</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser aberto: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>O ficheiro está vazio.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>O ficheiro não é um ficheiro de resultados oficiais: faltam as colunas %1.</source>
        <translation>Le fichier n&apos;est pas un fichier de résultats officiels : il manque les colonnes %1.</translation>
    </message>
    <message>
        <source>o concurso %1 já vem na linha %2</source>
        <translation>le tirage %1 figure déjà à la ligne %2</translation>
    </message>
    <message>
        <source>A importação foi cancelada; nada foi alterado.</source>
        <translation>L&apos;importation a été annulée ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Concursos novos: %1<byte value="xd"/>Concursos actualizados: %2<byte value="xd"/>Concursos sem alterações: %3<byte value="xd"/>Linhas recusadas: %4</source>
        <translation>Nouveaux tirages : %1<byte value="xd"/>Tirages mis à jour : %2<byte value="xd"/>Tirages sans changement : %3<byte value="xd"/>Lignes refusées : %4</translation>
    </message>
    <message>
        <source>Os prémios das apostas de %1 concursos não foram calculados.</source>
        <translation>Les gains des grilles de %1 tirages n&apos;ont pas été calculés.</translation>
    </message>
    <message>
        <source>Linha %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>… e mais %1 linhas recusadas.</source>
        <translation>… et %1 lignes refusées de plus.</translation>
    </message>
    <message>
        <source>Guarde ou cancele primeiro a alteração em curso no registo de chaves.</source>
        <translation>Enregistrez ou annulez d&apos;abord la modification en cours dans le registre des tirages.</translation>
    </message>
    <message>
        <source>o concurso %1 está registado com a data %2</source>
        <translation>le tirage %1 est enregistré à la date du %2</translation>
    </message>
    <message>
        <source>o dia %1 está registado como concurso %2</source>
        <translation>le %1 est enregistré comme tirage %2</translation>
    </message>
    <message>
        <source>a linha tem %1 campos e o cabeçalho tem %2</source>
        <translation>la ligne a %1 champs et l&apos;en-tête en a %2</translation>
    </message>
    <message>
        <source>a data %1 não é de um concurso já sorteado (o primeiro foi a %2)</source>
        <translation>la date %1 n&apos;est pas celle d&apos;un tirage déjà effectué (le premier a eu lieu le %2)</translation>
    </message>
    <message>
        <source>O ficheiro %1 não existe.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 não é um ficheiro comum e não pode ser importado.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire et ne peut pas être importé.</translation>
    </message>
    <message>
        <source>O ficheiro %1 tem %2 MB e um ficheiro de resultados tem no máximo %3 MB.</source>
        <translation>Le fichier %1 fait %2 Mo, et un fichier de résultats fait au plus %3 Mo.</translation>
    </message>
    <message>
        <source>O ficheiro %1 tem mais de %2 MB e não pode ser importado.</source>
        <translation>Le fichier %1 dépasse %2 Mo et ne peut pas être importé.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser lido: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>Concursos fechados mantidos como estavam, com valores diferentes no ficheiro: %1</source>
        <translation>Tirages clos laissés tels quels, avec des valeurs différentes dans le fichier : %1</translation>
    </message>
    <message>
        <source>chave %1 → %2</source>
        <translation>combinaison %1 → %2</translation>
    </message>
    <message>
        <source>ilegível</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>%1: falta no registo</source>
        <translation>%1 : absent du registre</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1 : %2 → %3</translation>
    </message>
    <message>
        <source>%1, vencedores: %2 → %3</source>
        <translation>%1, gagnants : %2 → %3</translation>
    </message>
    <message>
        <source>%1 linhas de resultados a mais</source>
        <translation>%1 lignes de résultats en trop</translation>
    </message>
    <message>
        <source>… e mais %1 concursos.</source>
        <translation>… et %1 tirages de plus.</translation>
    </message>
    <message>
        <source>O ficheiro não é um ficheiro de resultados oficiais: o cabeçalho não é texto UTF-8 nem Latin-1.</source>
        <translation>Le fichier n&apos;est pas un fichier de résultats officiels : son en-tête n&apos;est un texte ni UTF-8 ni Latin-1.</translation>
    </message>
    <message>
        <source>a estrela %1 não existia a %2: as estrelas eram então de 1 a %3</source>
        <translation>l&apos;étoile %1 n&apos;existait pas le %2 : les étoiles allaient alors de 1 à %3</translation>
    </message>
    <message>
        <source>o ficheiro não tem as colunas do %1.º prémio, que os concursos desde %2 têm</source>
        <translation>le fichier n&apos;a pas les colonnes du %1e rang, que les tirages ont depuis le %2</translation>
    </message>
    <message>
        <source>o %1 (&quot;%2&quot; vencedores, valor &quot;%3&quot;) não existia a %4: só há prémio para 2 números desde %5</source>
        <translation>le %1 (« %2 » gagnants, montant « %3 ») n&apos;existait pas le %4 : 2 numéros seuls ne gagnent que depuis le %5</translation>
    </message>
    <message>
        <source>%1, linha %2: %3</source>
        <translation>%1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>Concurso %1 (%2): %3 ganhos</source>
        <translation>Tirage %1 (%2) : %3 gagnés</translation>
    </message>
    <message>
        <source>Concurso %1 (%2): nada ganho</source>
        <translation>Tirage %1 (%2) : rien gagné</translation>
    </message>
    <message>
        <source>Prémios das suas apostas:</source>
        <translation>Gains de vos grilles :</translation>
    </message>
</context>
<context>
    <name>SorteiraApplication</name>
    <message>
        <source>Não foi possível concluir a operação pedida.</source>
        <translation>L&apos;opération demandée n&apos;a pas pu être effectuée.</translation>
    </message>
    <message>
        <source>Não foi possível concluir &quot;%1&quot;.</source>
        <translation>« %1 » n&apos;a pas pu être effectué.</translation>
    </message>
    <message>
        <source>O que já estava guardado não foi alterado. Pode tentar de novo; se o erro se repetir, verifique o espaço livre no disco, feche o programa e abra-o outra vez. Os pormenores técnicos estão em &quot;Mais detalhes&quot;.</source>
        <translation>Ce qui était déjà enregistré n&apos;a pas été modifié. Vous pouvez réessayer ; si l&apos;erreur se répète, vérifiez l&apos;espace libre sur le disque, fermez le programme et ouvrez-le de nouveau. Les détails techniques se trouvent sous « Plus de détails ».</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Não foi possível criar o ficheiro de bloqueio na pasta &quot;%1&quot;: %2.
O programa vai fechar.</source>
        <translation>Le fichier de verrouillage n&apos;a pas pu être créé dans le dossier « %1 » : %2.
Le programme va se fermer.</translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser guardado: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>Os seus dados ficam na pasta de trabalho &quot;%1&quot; e serão usados no próximo arranque.</source>
        <translation>Vos données restent dans le dossier de travail « %1 » et seront utilisées au prochain démarrage.</translation>
    </message>
    <message>
        <source>Dados danificados</source>
        <translation>Données endommagées</translation>
    </message>
    <message>
        <source>A cópia de segurança foi reposta.<byte value="xd"/>Os dados que havia antes ficaram na pasta &quot;%1&quot;.</source>
        <translation>La sauvegarde a été restaurée.<byte value="xd"/>Les données précédentes ont été conservées dans le dossier « %1 ».</translation>
    </message>
    <message>
        <source>A última alteração dos ficheiros de dados foi interrompida antes de estar completa.<byte value="xd"/>Os dados ficam como estavam antes dela.</source>
        <translation>La dernière modification des fichiers de données a été interrompue avant d&apos;être terminée.<byte value="xd"/>Les données restent telles qu&apos;elles étaient avant cette modification.</translation>
    </message>
    <message>
        <source>Da última vez os ficheiros de dados não puderam ser guardados.<byte value="xd"/>Os dados dessa sessão foram recuperados da pasta de trabalho e serão guardados quando o programa fechar.</source>
        <translation>La dernière fois, les fichiers de données n&apos;ont pas pu être enregistrés.<byte value="xd"/>Les données de cette session ont été récupérées dans le dossier de travail et seront enregistrées à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Mais detalhes</source>
        <translation>Plus de détails</translation>
    </message>
</context>
<context>
    <name>TPrintAllBets</name>
    <message>
        <source>Boletim</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <source>Aposta</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Valor(€)</source>
        <translation>Mise (€)</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Apostas do Euromilhões</source>
        <translation>Grilles EuroMillions</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>de</source>
        <translation>sur</translation>
    </message>
</context>
<context>
    <name>TPrintAllKeys</name>
    <message>
        <source>Sorteio n.</source>
        <translation>Tirage n°</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Date du tirage :</translation>
    </message>
    <message>
        <source>Números da chave:</source>
        <translation>Numéros tirés :</translation>
    </message>
    <message>
        <source>Estrelas da chave:</source>
        <translation>Étoiles tirées :</translation>
    </message>
    <message>
        <source>País vencedor:</source>
        <translation>Pays gagnant :</translation>
    </message>
    <message>
        <source>Prémio</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Bons numéros</translation>
    </message>
    <message>
        <source>N. de Vencedores</source>
        <translation>Nb de gagnants</translation>
    </message>
    <message>
        <source>Valor (€)</source>
        <translation>Gain (€)</translation>
    </message>
    <message>
        <source>Chaves do Euromilhões</source>
        <translation>Tirages EuroMillions</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>de</source>
        <translation>sur</translation>
    </message>
</context>
<context>
    <name>TPrintBet</name>
    <message>
        <source>Boletim</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <source>Aposta</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Valor(€)</source>
        <translation>Mise (€)</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Estrelas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Apostas do Euromilhões</source>
        <translation>Grilles EuroMillions</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>de</source>
        <translation>sur</translation>
    </message>
</context>
<context>
    <name>TPrintKeys</name>
    <message>
        <source>Sorteio n.</source>
        <translation>Tirage n°</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Date du tirage :</translation>
    </message>
    <message>
        <source>Números da chave:</source>
        <translation>Numéros tirés :</translation>
    </message>
    <message>
        <source>Estrelas da chave:</source>
        <translation>Étoiles tirées :</translation>
    </message>
    <message>
        <source>País vencedor:</source>
        <translation>Pays gagnant :</translation>
    </message>
    <message>
        <source>Prémio</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Bons numéros</translation>
    </message>
    <message>
        <source>N. de Vencedores</source>
        <translation>Nb de gagnants</translation>
    </message>
    <message>
        <source>Valor (€)</source>
        <translation>Gain (€)</translation>
    </message>
    <message>
        <source>Chaves do Euromilhões</source>
        <translation>Tirages EuroMillions</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>de</source>
        <translation>sur</translation>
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
        <translation>sur</translation>
    </message>
</context>
<context>
    <name>TViewRel</name>
    <message>
        <source>Relatórios guardados (*.qrp *.QRP)</source>
        <translation>Rapports enregistrés (*.qrp *.QRP)</translation>
    </message>
    <message>
        <source>Abrir um relatório guardado</source>
        <translation>Ouvrir un rapport enregistré</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>de</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Ficheiros QuickRep (*.qrp)|*.qrp</source>
        <translation>Fichiers QuickRep (*.qrp)|*.qrp</translation>
    </message>
    <message>
        <source>Ficheiros Adobe PDF(*.pdf)|*.pdf</source>
        <translation>Fichiers Adobe PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Ficheiros Microsoft Excel(*.xls)|*.xls</source>
        <translation>Fichiers Microsoft Excel (*.xls)|*.xls</translation>
    </message>
    <message>
        <source>Ficheiros HTML(*.html)|*.html</source>
        <translation>Fichiers HTML (*.html)|*.html</translation>
    </message>
    <message>
        <source>Ficheiros TXT(*.txt)|*.txt</source>
        <translation>Fichiers TXT (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Selecção da página: de 1 até</source>
        <translation>Sélection de la page : de 1 à</translation>
    </message>
    <message>
        <source>Digite o número da página:</source>
        <translation>Tapez le numéro de la page :</translation>
    </message>
    <message>
        <source>Guardar como</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Sem resultados.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>O ficheiro não existe.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Sem título</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Pré-visualizar o relatório</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>imprimir|imprime o relatório</source>
        <translation>imprimer|imprime le rapport</translation>
    </message>
    <message>
        <source>abrir(QRP)|abre um relatório no formato quick report (qrp)</source>
        <translation>ouvrir(QRP)|ouvre un rapport au format quick report (qrp)</translation>
    </message>
    <message>
        <source>guardar(QRP)|guardar no formato quick report (qrp)</source>
        <translation>enregistrer(QRP)|enregistrer au format quick report (qrp)</translation>
    </message>
    <message>
        <source>guardar(PDF)|guardar no formato acrobat reader (pdf)</source>
        <translation>enregistrer(PDF)|enregistrer au format acrobat reader (pdf)</translation>
    </message>
    <message>
        <source>guardar(XLS)|guardar no formato Microsoft Excel (xls)</source>
        <translation>enregistrer(XLS)|enregistrer au format Microsoft Excel (xls)</translation>
    </message>
    <message>
        <source>guardar(HTML)|guardar no formato html</source>
        <translation>enregistrer(HTML)|enregistrer au format html</translation>
    </message>
    <message>
        <source>guardar(TXT)|guardar no formato txt</source>
        <translation>enregistrer(TXT)|enregistrer au format txt</translation>
    </message>
    <message>
        <source>primeira página|ir para a primeira página</source>
        <translation>première page|aller à la première page</translation>
    </message>
    <message>
        <source>página anterior|ir para a página anterior</source>
        <translation>page précédente|aller à la page précédente</translation>
    </message>
    <message>
        <source>página seguinte|ir para a página seguinte</source>
        <translation>page suivante|aller à la page suivante</translation>
    </message>
    <message>
        <source>última página|ir para a última página</source>
        <translation>dernière page|aller à la dernière page</translation>
    </message>
    <message>
        <source>miniaturas|esconder ou mostrar miniaturas</source>
        <translation>miniatures|masquer ou afficher les miniatures</translation>
    </message>
    <message>
        <source>ir para|procurar outra página</source>
        <translation>aller à|chercher une autre page</translation>
    </message>
    <message>
        <source>altura|mostra a página em altura</source>
        <translation>hauteur|affiche la page entière en hauteur</translation>
    </message>
    <message>
        <source>largura|mostra a página à largura</source>
        <translation>largeur|affiche la page sur toute sa largeur</translation>
    </message>
    <message>
        <source>100%|zoom a 100%</source>
        <translation>100%|zoom à 100%</translation>
    </message>
    <message>
        <source>zoom(-)|diminui o zoom da página</source>
        <translation>zoom(-)|diminue le zoom de la page</translation>
    </message>
    <message>
        <source>zoom(+)|aumenta o zoom da página</source>
        <translation>zoom(+)|augmente le zoom de la page</translation>
    </message>
    <message>
        <source>procurar</source>
        <translation>rechercher</translation>
    </message>
    <message>
        <source>sair|fechar esta janela</source>
        <translation>quitter|fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>Digite o texto: </source>
        <translation>Tapez le texte : </translation>
    </message>
    <message>
        <source>Procurar texto</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>O ficheiro %1 não foi escrito: %2</source>
        <translation>Le fichier %1 n&apos;a pas été écrit : %2</translation>
    </message>
    <message>
        <source>O relatório %1 não pode ser aberto: %2</source>
        <translation>Le rapport %1 ne peut pas être ouvert : %2</translation>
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
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>Informação sobre Sorteira</source>
        <translation>Informations sur Sorteira</translation>
    </message>
    <message>
        <source>Um programa para jogadores do EuroMilhões.
© 2026 A equipa do Sorteira. Todos os direitos reservados.</source>
        <translation>Un programme pour les joueurs d&apos;EuroMillions.
© 2026 L&apos;équipe Sorteira. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Leia-me</source>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Agradecimentos</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>TdlgBets</name>
    <message>
        <source>Apostas</source>
        <translation>grilles</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Mise :</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Quer eliminar</source>
        <translation>Voulez-vous supprimer</translation>
    </message>
    <message>
        <source>Valor das Apostas:</source>
        <translation>Mise totale :</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>O boletim vai ter o nome:</source>
        <translation>Le bulletin portera le nom :</translation>
    </message>
    <message>
        <source>Seleccione, no máximo, 11 números.</source>
        <translation>Sélectionnez 11 numéros au maximum.</translation>
    </message>
    <message>
        <source>Com 11 números, seleccione 2 estrelas.</source>
        <translation>Avec 11 numéros, sélectionnez 2 étoiles.</translation>
    </message>
    <message>
        <source>Com 10 números, seleccione 3 estrelas.</source>
        <translation>Avec 10 numéros, sélectionnez 3 étoiles.</translation>
    </message>
    <message>
        <source>Com 9 números, seleccione 4 estrelas.</source>
        <translation>Avec 9 numéros, sélectionnez 4 étoiles.</translation>
    </message>
    <message>
        <source>Com 8 números, seleccione 5 estrelas.</source>
        <translation>Avec 8 numéros, sélectionnez 5 étoiles.</translation>
    </message>
    <message>
        <source>Com 7 números, seleccione 9 estrelas.</source>
        <translation>Avec 7 numéros, sélectionnez 9 étoiles.</translation>
    </message>
    <message>
        <source>As apostas múltiplas só são aceites na 1ª coluna.</source>
        <translation>Les grilles multiples ne sont acceptées que dans la 1re colonne.</translation>
    </message>
    <message>
        <source>A 1ª aposta não está completa.</source>
        <translation>La 1re grille est incomplète.</translation>
    </message>
    <message>
        <source>A 2ª aposta não está completa.</source>
        <translation>La 2e grille est incomplète.</translation>
    </message>
    <message>
        <source>A 3ª aposta não está completa.</source>
        <translation>La 3e grille est incomplète.</translation>
    </message>
    <message>
        <source>A 4ª aposta não está completa.</source>
        <translation>La 4e grille est incomplète.</translation>
    </message>
    <message>
        <source>[seleccionar]</source>
        <translation>[choisir]</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>Les modifications n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>Les enregistrer maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>1 APOSTA</source>
        <translation>1 GRILLE</translation>
    </message>
    <message>
        <source>2 APOSTAS</source>
        <translation>2 GRILLES</translation>
    </message>
    <message>
        <source>3 APOSTAS</source>
        <translation>3 GRILLES</translation>
    </message>
    <message>
        <source>4 APOSTAS</source>
        <translation>4 GRILLES</translation>
    </message>
    <message>
        <source>5 APOSTAS</source>
        <translation>5 GRILLES</translation>
    </message>
    <message>
        <source>Múltiplas</source>
        <translation>Multiples</translation>
    </message>
    <message>
        <source>Simples</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>novo boletim</source>
        <translation>nouveau bulletin</translation>
    </message>
    <message>
        <source>guardar alterações</source>
        <translation>enregistrer les modifications</translation>
    </message>
    <message>
        <source>cancelar alterações</source>
        <translation>annuler les modifications</translation>
    </message>
    <message>
        <source>eliminar boletim</source>
        <translation>supprimer le bulletin</translation>
    </message>
    <message>
        <source>imprimir boletim</source>
        <translation>imprimer le bulletin</translation>
    </message>
    <message>
        <source>imprimir todos os boletins</source>
        <translation>imprimer tous les bulletins</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Gerar Apostas</source>
        <translation>Générer des grilles</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Concurso:</source>
        <translation>Tirage :</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Boletim:</source>
        <translation>Bulletin :</translation>
    </message>
    <message>
        <source>clique para mostrar as apostas dos boletins</source>
        <translation>cliquez pour afficher les grilles des bulletins</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Numéros</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Étoiles</translation>
    </message>
    <message>
        <source>Tipo de Apostas:</source>
        <translation>Type de grilles :</translation>
    </message>
    <message>
        <source>Seja responsável, aposte com moderação!</source>
        <translation>Jouez avec modération&#x202f;!</translation>
    </message>
    <message>
        <source>Apostas Aleatórias:</source>
        <translation>Grilles au hasard :</translation>
    </message>
    <message>
        <source>%1 N + %2 E</source>
        <translation>%1 N + %2 E</translation>
    </message>
    <message>
        <source>Apostas simples aleatórias</source>
        <translation>Grilles simples au hasard</translation>
    </message>
    <message>
        <source>Aposta múltipla aleatória</source>
        <translation>Grille multiple au hasard</translation>
    </message>
    <message>
        <source>Aposta %1</source>
        <translation>Grille %1</translation>
    </message>
    <message>
        <source>1 Aposta</source>
        <translation>1 grille</translation>
    </message>
</context>
<context>
    <name>TdlgKeys</name>
    <message>
        <source>domingo</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>segunda-feira</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>terça-feira</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>quarta-feira</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>quinta-feira</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>sexta-feira</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>sábado</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Semana</source>
        <translation>semaine</translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation>Rang 1</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation>5 bons numéros + 2 étoiles</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation>Rang 2</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation>5 bons numéros + 1 étoile</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation>Rang 3</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation>5 bons numéros</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation>Rang 4</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation>4 bons numéros + 2 étoiles</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation>Rang 5</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation>4 bons numéros + 1 étoile</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation>Rang 6</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation>3 bons numéros + 2 étoiles</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation>Rang 7</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation>4 bons numéros</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation>Rang 8</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation>2 bons numéros + 2 étoiles</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation>Rang 9</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation>3 bons numéros + 1 étoile</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation>Rang 10</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation>3 bons numéros</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation>Rang 11</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation>1 bon numéro + 2 étoiles</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation>Rang 12</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation>2 bons numéros + 1 étoile</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation>Rang 13</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation>2 bons numéros</translation>
    </message>
    <message>
        <source>Sem prémio</source>
        <translation>Aucun gain</translation>
    </message>
    <message>
        <source>Falta o ficheiro Tavorin.DLL no computador.</source>
        <translation>Le fichier Tavorin.DLL manque sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Foi registado o Concurso com o número</source>
        <translation>Le tirage a été enregistré avec le numéro</translation>
    </message>
    <message>
        <source>Depois do sorteio, insira os números e estrelas e os resultados oficiais do concurso.</source>
        <translation>Après le tirage, saisissez les numéros et les étoiles ainsi que les résultats officiels du tirage.</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Quer eliminar</source>
        <translation>Voulez-vous supprimer</translation>
    </message>
    <message>
        <source>Registar o concurso</source>
        <translation>Enregistrer le tirage</translation>
    </message>
    <message>
        <source>Quer imprimir também os resultados?</source>
        <translation>Voulez-vous aussi imprimer les résultats&#x202f;?</translation>
    </message>
    <message>
        <source>A chave tem 5 números e 2 estrelas.</source>
        <translation>La combinaison a 5 numéros et 2 étoiles.</translation>
    </message>
    <message>
        <source>Actualização em curso, aguarde por favor...</source>
        <translation>Mise à jour en cours, veuillez patienter…</translation>
    </message>
    <message>
        <source>Concurso n.</source>
        <translation>Tirage n°</translation>
    </message>
    <message>
        <source>Boletim  -  Aposta  -  Prémio  -  Valor</source>
        <translation>Bulletin  -  Grille  -  Rang  -  Montant</translation>
    </message>
    <message>
        <source>Total de Prémios ------&gt;</source>
        <translation>Total des gains ------&gt;</translation>
    </message>
    <message>
        <source>O sorteio ainda não foi registado.</source>
        <translation>Le tirage n&apos;a pas encore été enregistré.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>Les modifications n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>Les enregistrer maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>e o seu boletim</source>
        <translation>et son bulletin</translation>
    </message>
    <message>
        <source>e os seus %1 boletins</source>
        <translation>et ses %1 bulletins</translation>
    </message>
    <message>
        <source>Apostas do concurso n.</source>
        <translation>Grilles du tirage n°</translation>
    </message>
    <message>
        <source>https://www.euro-millions.com/results/</source>
        <translation>https://www.euro-millions.com/results/</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>registar novo concurso</source>
        <translation>enregistrer un nouveau tirage</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <source>cancelar</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>eliminar chave</source>
        <translation>supprimer le tirage</translation>
    </message>
    <message>
        <source>imprimir a chave</source>
        <translation>imprimer le tirage</translation>
    </message>
    <message>
        <source>imprimir todas as chaves</source>
        <translation>imprimer tous les tirages</translation>
    </message>
    <message>
        <source>pesquisa de chave</source>
        <translation>recherche de combinaison</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>seleccione o sorteio</source>
        <translation>sélectionnez le tirage</translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation>Date du tirage :</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Numéros</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Étoiles</translation>
    </message>
    <message>
        <source>Boletim</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Resultados oficiais do sorteio:</source>
        <translation>Résultats officiels du tirage :</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation>Bons numéros</translation>
    </message>
    <message>
        <source>Vencedores</source>
        <translation>Gagnants</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>País vencedor do 1. prémio deste concurso:</source>
        <translation>Pays du gagnant du 1er rang :</translation>
    </message>
    <message>
        <source>Lista de prémios do concurso:</source>
        <translation>Gains du tirage :</translation>
    </message>
    <message>
        <source>Não existe nenhum concurso com a chave %1.</source>
        <translation>Il n&apos;existe aucun tirage n° %1.</translation>
    </message>
    <message>
        <source>O valor do %1 não foi aceite: &quot;%2&quot;.</source>
        <translation>Le montant du %1 n&apos;a pas été accepté : « %2 ».</translation>
    </message>
    <message>
        <source>Escreva só algarismos, sem separador de milhares, com até 4 casas decimais depois de &quot;%1&quot; (por exemplo %2).</source>
        <translation>Tapez uniquement des chiffres, sans séparateur de milliers, avec au plus 4 décimales après « %1 » (par exemple %2).</translation>
    </message>
    <message>
        <source>O número de vencedores do %1 não foi aceite: &quot;%2&quot;.</source>
        <translation>Le nombre de gagnants du %1 n&apos;a pas été accepté : « %2 ».</translation>
    </message>
    <message>
        <source>Escreva um número inteiro de 0 a %1, só com algarismos.</source>
        <translation>Tapez un nombre entier de 0 à %1, uniquement avec des chiffres.</translation>
    </message>
    <message>
        <source>O concurso %1 de %2 não pode ser registado: a data tem de ser uma terça-feira ou sexta-feira e a chave da forma número/ano.</source>
        <translation>Le tirage %1 du %2 ne peut pas être enregistré : la date doit être un mardi ou un vendredi et le numéro de la forme numéro/année.</translation>
    </message>
    <message>
        <source>Os dados deste concurso estão danificados:</source>
        <translation>Les données de ce tirage sont endommagées :</translation>
    </message>
    <message>
        <source>Aposta danificada: %1</source>
        <translation>Grille endommagée : %1</translation>
    </message>
    <message>
        <source>os prémios não cabem numa quantia</source>
        <translation>les gains dépassent le montant le plus grand possible</translation>
    </message>
    <message>
        <source>Importar resultados oficiais</source>
        <translation>Importer les résultats officiels</translation>
    </message>
    <message>
        <source>Resultados oficiais (*.csv);;Todos os ficheiros (*)</source>
        <translation>Résultats officiels (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Importar resultados oficiais…</source>
        <translation>Importer les résultats officiels…</translation>
    </message>
    <message>
        <source>A importar resultados oficiais…</source>
        <translation>Importation des résultats officiels…</translation>
    </message>
    <message>
        <source>O concurso %1 já está registado; verifique a data do concurso mais recente.</source>
        <translation>Le tirage %1 est déjà enregistré ; vérifiez la date du tirage le plus récent.</translation>
    </message>
    <message>
        <source>O dia %1 já está registado como concurso %2; verifique a data do concurso mais recente.</source>
        <translation>Le %1 est déjà enregistré comme tirage %2 ; vérifiez la date du tirage le plus récent.</translation>
    </message>
    <message>
        <source>Actualizar resultados</source>
        <translation>Mettre à jour les résultats</translation>
    </message>
    <message>
        <source>transfere os resultados oficiais mais recentes e regista os concursos novos</source>
        <translation>télécharge les derniers résultats officiels et enregistre les nouveaux tirages</translation>
    </message>
    <message numerus="yes">
        <source>O ficheiro tem valores diferentes dos registados para %n concurso(s) fechado(s):</source>
        <translation>
            <numerusform>Le fichier contient des valeurs différentes de celles enregistrées pour %n tirage clos :</numerusform>
            <numerusform>Le fichier contient des valeurs différentes de celles enregistrées pour %n tirages clos :</numerusform>
        </translation>
    </message>
    <message>
        <source>Substituir os valores registados pelos do ficheiro? Com &quot;Não&quot; os concursos fechados ficam como estão e o resto é importado.</source>
        <translation>Remplacer les valeurs enregistrées par celles du fichier&#x202f;? Avec « Non », les tirages clos restent tels quels et le reste est importé.</translation>
    </message>
    <message>
        <source>A transferir os resultados oficiais…</source>
        <translation>Téléchargement des résultats officiels…</translation>
    </message>
    <message>
        <source>A registar os resultados oficiais…</source>
        <translation>Enregistrement des résultats officiels…</translation>
    </message>
    <message>
        <source>A transferir os resultados oficiais: arquivo %1 de %2 (%3)…</source>
        <translation>Téléchargement des résultats officiels : archive %1 sur %2 (%3)…</translation>
    </message>
    <message>
        <source>Resultados oficiais registados</source>
        <translation>Résultats officiels enregistrés</translation>
    </message>
</context>
<context>
    <name>TdlgMSN</name>
    <message>
        <source>Actualização</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Por favor, aguarde ...</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <source>Este processo pode ser demorado.</source>
        <translation>Cela peut prendre un moment.</translation>
    </message>
</context>
<context>
    <name>TdlgMain</name>
    <message>
        <source>Sorteira - Registo de Apostas</source>
        <translation>Sorteira - Registre des grilles</translation>
    </message>
    <message>
        <source>Sorteira - Registo de Chaves</source>
        <translation>Sorteira - Registre des tirages</translation>
    </message>
    <message>
        <source>Sorteira - O programa</source>
        <translation>Sorteira - Le programme</translation>
    </message>
    <message>
        <source>Sorteira - Acerca do programa</source>
        <translation>Sorteira - À propos du programme</translation>
    </message>
    <message>
        <source>Sorteira - Prémios ganhos</source>
        <translation>Sorteira - Gains</translation>
    </message>
    <message>
        <source>Sorteira - Estatísticas das apostas e dos sorteios</source>
        <translation>Sorteira - Statistiques des grilles et des tirages</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation>Les modifications n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation>Les enregistrer maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation>Rang 1</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation>Rang 2</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation>Rang 3</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation>Rang 4</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation>Rang 5</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation>Rang 6</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation>Rang 7</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation>Rang 8</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation>Rang 9</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation>Rang 10</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation>Rang 11</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation>Rang 12</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation>Rang 13</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation>5 bons numéros + 2 étoiles</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation>5 bons numéros + 1 étoile</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation>5 bons numéros</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation>4 bons numéros + 2 étoiles</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation>4 bons numéros + 1 étoile</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation>3 bons numéros + 2 étoiles</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation>4 bons numéros</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation>2 bons numéros + 2 étoiles</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation>3 bons numéros + 1 étoile</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation>3 bons numéros</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation>1 bon numéro + 2 étoiles</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation>2 bons numéros + 1 étoile</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation>2 bons numéros</translation>
    </message>
    <message>
        <source>[não atribuído]</source>
        <translation>[non attribué]</translation>
    </message>
    <message>
        <source>Áustria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Bélgica</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Espanha</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>França</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Irlanda</source>
        <translation>Irlande</translation>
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
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>Suíça</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Actualização</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Fev</source>
        <translation>Fév</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Abr</source>
        <translation>Avr</translation>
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
        <translation>Aoû</translation>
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
        <translation>Déc</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-portugues.exe&apos;&apos; no computador.</source>
        <translation>Le fichier &apos;&apos;video-portugues.exe&apos;&apos; manque sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-english.exe&apos;&apos; no computador.</source>
        <translation>Le fichier &apos;&apos;video-english.exe&apos;&apos; manque sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-espanhol.exe&apos;&apos; no computador.</source>
        <translation>Le fichier &apos;&apos;video-espanhol.exe&apos;&apos; manque sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-français.exe&apos;&apos; no computador.</source>
        <translation>Le fichier &apos;&apos;video-français.exe&apos;&apos; manque sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-deutsch.exe&apos;&apos; no computador.</source>
        <translation>Le fichier &apos;&apos;video-deutsch.exe&apos;&apos; manque sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-italiano.exe&apos;&apos; no computador.</source>
        <translation>Le fichier &apos;&apos;video-italiano.exe&apos;&apos; manque sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão.</source>
        <translation>Une nouvelle version est disponible.</translation>
    </message>
    <message>
        <source>Actualizar agora?</source>
        <translation>Mettre à jour maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>Actualizações</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Não existe nova versão.</source>
        <translation>Il n&apos;y a pas de nouvelle version.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Le programme est à jour.</translation>
    </message>
    <message>
        <source>Mudar o idioma fecha o programa e abre-o de novo no idioma escolhido.</source>
        <translation>Changer de langue ferme le programme et le rouvre dans la langue choisie.</translation>
    </message>
    <message>
        <source>Mudar agora?</source>
        <translation>Changer maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>Euromilhões...?</source>
        <translation>EuroMillions…?</translation>
    </message>
    <message>
        <source>Registo de Apostas</source>
        <translation>Registre des grilles</translation>
    </message>
    <message>
        <source>Registo de Chaves</source>
        <translation>Registre des tirages</translation>
    </message>
    <message>
        <source>Prémios ganhos</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Acerca do programa</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Dicas &amp;&amp; Truques...</source>
        <translation>Astuces &amp;&amp; Conseils…</translation>
    </message>
    <message>
        <source>Ver Estatísticas</source>
        <translation>Voir les statistiques</translation>
    </message>
    <message>
        <source>Introdução</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>APOSTAS</source>
        <translation>GRILLES</translation>
    </message>
    <message>
        <source>CONCURSOS</source>
        <translation>TIRAGES</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Fechar o programa</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exportar dados</source>
        <translation>Exporter les données</translation>
    </message>
    <message>
        <source>Cópia de segurança</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Cópias de segurança (*.sorteira-backup)</source>
        <translation>Sauvegardes (*.sorteira-backup)</translation>
    </message>
    <message>
        <source>Repor cópia de segurança</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Cópias de segurança (*.sorteira-backup);;Todos os ficheiros (*)</source>
        <translation>Sauvegardes (*.sorteira-backup);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Importar resultados oficiais…</source>
        <translation>Importer les résultats officiels…</translation>
    </message>
    <message>
        <source>Exportar dados…</source>
        <translation>Exporter les données…</translation>
    </message>
    <message>
        <source>Cópia de segurança…</source>
        <translation>Sauvegarde…</translation>
    </message>
    <message>
        <source>Repor cópia de segurança…</source>
        <translation>Restaurer une sauvegarde…</translation>
    </message>
    <message>
        <source>A pasta %1 já tem os ficheiros %2.<byte value="xd"/>Quer substituí-los?</source>
        <translation>Le dossier %1 contient déjà les fichiers %2.<byte value="xd"/>Voulez-vous les remplacer ?</translation>
    </message>
    <message>
        <source>Os dados foram exportados para a pasta %1.</source>
        <translation>Les données ont été exportées dans le dossier %1.</translation>
    </message>
    <message>
        <source>A cópia de segurança foi guardada em %1.</source>
        <translation>La sauvegarde a été enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Repor a cópia de segurança de %1 (versão %2 do programa)?</source>
        <translation>Restaurer la sauvegarde du %1 (version %2 du programme)&#x202f;?</translation>
    </message>
    <message>
        <source>Os dados actuais são postos de lado numa pasta do programa, e o programa recomeça com os dados da cópia.</source>
        <translation>Les données actuelles sont mises de côté dans un dossier du programme, et le programme redémarre avec les données de la sauvegarde.</translation>
    </message>
    <message>
        <source>A cópia de segurança será reposta quando o programa recomeçar.</source>
        <translation>La sauvegarde sera restaurée au redémarrage du programme.</translation>
    </message>
    <message>
        <source>Fechar o programa e instalar a nova versão agora?</source>
        <translation>Fermer le programme et installer la nouvelle version maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>O ficheiro da nova versão foi alterado depois de transferido e foi apagado.</source>
        <translation>Le fichier de la nouvelle version a été modifié après son téléchargement et a été supprimé.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o instalador %1. Pode instalá-lo mais tarde a partir da pasta do programa.</source>
        <translation>Le programme d&apos;installation %1 n&apos;a pas pu être ouvert. Vous pouvez l&apos;installer plus tard depuis le dossier du programme.</translation>
    </message>
    <message>
        <source>Actualizar resultados</source>
        <translation>Mettre à jour les résultats</translation>
    </message>
    <message>
        <source>A janela aberta a partir da janela de trabalho ainda está aberta. Feche-a primeiro e depois escolha outra vez.</source>
        <translation>Une fenêtre ouverte depuis la fenêtre de travail est encore ouverte. Fermez-la d’abord, puis choisissez de nouveau.</translation>
    </message>
    <message>
        <source>Resultados oficiais registados</source>
        <translation>Résultats officiels enregistrés</translation>
    </message>
    <message>
        <source>&amp;Ficheiro</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Vídeo de Ajuda</source>
        <translation>&amp;Vidéo d&apos;aide</translation>
    </message>
</context>
<context>
    <name>TdlgPrizes</name>
    <message>
        <source>Semana</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Introduza valores entre 1 e 53.</source>
        <translation>Saisissez des valeurs entre 1 et 53.</translation>
    </message>
    <message>
        <source>A 1. semana não pode ser posterior à 2. semana.</source>
        <translation>La 1re semaine ne peut pas être postérieure à la 2e semaine.</translation>
    </message>
    <message>
        <source>--&gt; Total =</source>
        <translation>--&gt; Total =</translation>
    </message>
    <message>
        <source>Evolução dos prémios no Ano de</source>
        <translation>Évolution des gains en</translation>
    </message>
    <message>
        <source>Ver gráfico das semanas</source>
        <translation>Voir le graphique des semaines</translation>
    </message>
    <message>
        <source>Datas ou Semanas</source>
        <translation>Dates ou semaines</translation>
    </message>
    <message>
        <source>Anos e Meses</source>
        <translation>Années et mois</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Seleccione a data</source>
        <translation>Choisissez la date</translation>
    </message>
    <message>
        <source>Mês Anterior</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Mês Seguinte</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Ano Anterior</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Ano Seguinte</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Gastos</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Euromilhões - Terça:</source>
        <translation>Mardi :</translation>
    </message>
    <message>
        <source>Euromilhões - Sexta:</source>
        <translation>Vendredi :</translation>
    </message>
    <message>
        <source>Total de Prémios:</source>
        <translation>Total des gains :</translation>
    </message>
    <message>
        <source>Total de Gastos:</source>
        <translation>Total des dépenses :</translation>
    </message>
    <message>
        <source>Seleccione sempre o dia do último concurso da semana - Sexta-Feira.</source>
        <translation>Choisissez toujours le jour du dernier tirage de la semaine : le vendredi.</translation>
    </message>
    <message>
        <source>[seleccione o ano]</source>
        <translation>[choisir l&apos;année]</translation>
    </message>
    <message>
        <source>da semana</source>
        <translation>de la semaine</translation>
    </message>
    <message>
        <source>até à semana</source>
        <translation>à la semaine</translation>
    </message>
    <message>
        <source>Comparação de prémios e gastos nas semanas indicadas</source>
        <translation>Gains et dépenses des semaines choisies</translation>
    </message>
    <message>
        <source>Semanas</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Valor (em €)</source>
        <translation>Montant (€)</translation>
    </message>
    <message>
        <source>Resumo do mês:</source>
        <translation>Résumé du mois :</translation>
    </message>
    <message>
        <source>Evolução dos prémios no Ano</source>
        <translation>Évolution des gains sur l&apos;année</translation>
    </message>
    <message>
        <source>Meses</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Janeiro</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>Fevereiro</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>Março</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Abril</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>Maio</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Junho</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Julho</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>Agosto</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>Setembro</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>Outubro</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>Novembro</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Dezembro</source>
        <translation>Décembre</translation>
    </message>
</context>
<context>
    <name>TdlgSearch</name>
    <message>
        <source>5A + 2E</source>
        <translation>5N + 2E</translation>
    </message>
    <message>
        <source>5A + 1E</source>
        <translation>5N + 1E</translation>
    </message>
    <message>
        <source>5A + 0E</source>
        <translation>5N + 0E</translation>
    </message>
    <message>
        <source>4A + 2E</source>
        <translation>4N + 2E</translation>
    </message>
    <message>
        <source>4A + 1E</source>
        <translation>4N + 1E</translation>
    </message>
    <message>
        <source>3A + 2E</source>
        <translation>3N + 2E</translation>
    </message>
    <message>
        <source>4A + 0E</source>
        <translation>4N + 0E</translation>
    </message>
    <message>
        <source>2A + 2E</source>
        <translation>2N + 2E</translation>
    </message>
    <message>
        <source>3A + 1E</source>
        <translation>3N + 1E</translation>
    </message>
    <message>
        <source>3A + 0E</source>
        <translation>3N + 0E</translation>
    </message>
    <message>
        <source>1A + 2E</source>
        <translation>1N + 2E</translation>
    </message>
    <message>
        <source>2A + 1E</source>
        <translation>2N + 1E</translation>
    </message>
    <message>
        <source>2A + 0E</source>
        <translation>2N + 0E</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Pesquisa em curso, aguarde por favor...</source>
        <translation>Recherche en cours, veuillez patienter…</translation>
    </message>
    <message>
        <source>NÚMERO</source>
        <translation>NUMÉRO</translation>
    </message>
    <message>
        <source>CONCURSO</source>
        <translation>TIRAGE</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>ACERTOS</source>
        <translation>BONS NUMÉROS</translation>
    </message>
    <message>
        <source>PRÉMIO</source>
        <translation>RANG</translation>
    </message>
    <message>
        <source>VALOR</source>
        <translation>MONTANT</translation>
    </message>
    <message>
        <source>1. PRÉMIO</source>
        <translation>1. PRIX</translation>
    </message>
    <message>
        <source>Pesquisa de chave</source>
        <translation>Recherche de combinaison</translation>
    </message>
    <message>
        <source>Verificar prémios</source>
        <translation>Vérifier les gains</translation>
    </message>
    <message>
        <source>Clique em 5 números e 2 estrelas e verifique se essa combinação já foi premiada.</source>
        <translation>Cliquez sur 5 numéros et 2 étoiles et vérifiez si cette combinaison a déjà été gagnante.</translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation>5 Numéros</translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation>2 Étoiles</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Lista de prémios encontrados nos sorteios:</source>
        <translation>Gains trouvés dans les tirages :</translation>
    </message>
</context>
<context>
    <name>TdlgSplash</name>
    <message>
        <source>A iniciar, por favor aguarde ...</source>
        <translation>Démarrage en cours, veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>TdlgStatistics</name>
    <message>
        <source>Frequência</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Frequência como número</source>
        <translation>Fréquence en tant que numéro</translation>
    </message>
    <message>
        <source>Frequência como estrela</source>
        <translation>Fréquence en tant qu&apos;étoile</translation>
    </message>
    <message>
        <source>como número:</source>
        <translation>comme numéro :</translation>
    </message>
    <message>
        <source>como estrela:</source>
        <translation>comme étoile :</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Chaves</source>
        <translation>Tirages</translation>
    </message>
    <message>
        <source>Países Vencedores</source>
        <translation>Pays gagnants</translation>
    </message>
    <message>
        <source>Clique no número:</source>
        <translation>Cliquez sur le numéro :</translation>
    </message>
    <message>
        <source>Estatísticas do número seleccionado:</source>
        <translation>Statistiques du numéro sélectionné :</translation>
    </message>
    <message>
        <source>total de números nas apostas:</source>
        <translation>total des numéros joués :</translation>
    </message>
    <message>
        <source>total de números nos sorteios:</source>
        <translation>total des numéros tirés :</translation>
    </message>
    <message>
        <source>total de estrelas nas apostas:</source>
        <translation>total des étoiles jouées :</translation>
    </message>
    <message>
        <source>total de estrelas nos sorteios:</source>
        <translation>total des étoiles tirées :</translation>
    </message>
    <message>
        <source>número de vezes apostado:</source>
        <translation>nombre de fois joué :</translation>
    </message>
    <message>
        <source>número de vezes extraído:</source>
        <translation>nombre de fois tiré :</translation>
    </message>
    <message>
        <source>percentagem:</source>
        <translation>pourcentage :</translation>
    </message>
    <message>
        <source>Os números 10 e 11 só foram introduzidos como estrelas a partir de 10 de Maio de 2011.</source>
        <translation>Les numéros 10 et 11 ne sont devenus des étoiles qu&apos;à partir du 10 mai 2011.</translation>
    </message>
    <message>
        <source>O número 12 só foi introduzido como estrela a partir de 27 de Setembro de 2016.</source>
        <translation>Le numéro 12 n&apos;est devenu une étoile qu&apos;à partir du 27 septembre 2016.</translation>
    </message>
    <message>
        <source>Freq/Total</source>
        <translation>Fréq./Total</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Relação de países vencedores do 1. prémio:</source>
        <translation>Jackpots gagnés par pays :</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>N. de vezes</source>
        <translation>Nb de fois</translation>
    </message>
    <message>
        <source>Percent.</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Montante</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Totais:</source>
        <translation>Totaux :</translation>
    </message>
    <message>
        <source>Gráfico do número de vezes</source>
        <translation>Jackpots par pays</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Áustria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Bélgica</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Espanha</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>França</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Irlanda</source>
        <translation>Irlande</translation>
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
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>Suíça</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Visão Geral</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
</context>
<context>
    <name>TdlgTips</name>
    <message>
        <source>O EuroMilhões é uma lotaria jogada em alguns países europeus. Foi lançada num Sábado, no dia 7 de Fevereiro de 2004.</source>
        <translation>EuroMillions est une loterie jouée dans plusieurs pays européens. Elle a été lancée un samedi, le 7 février 2004.</translation>
    </message>
    <message>
        <source>O primeiro sorteio do EuroMilhões ocorreu em Paris, no dia 13 de Fevereiro de 2004.</source>
        <translation>Le premier tirage d&apos;EuroMillions a eu lieu à Paris, le 13 février 2004.</translation>
    </message>
    <message>
        <source>Cada boletim tem 5 colunas onde são inseridas as apostas e uma aposta tem, pelo menos, 5 números e 2 estrelas.</source>
        <translation>Chaque bulletin compte 5 colonnes, une grille par colonne, et une grille compte au moins 5 numéros et 2 étoiles.</translation>
    </message>
    <message>
        <source>Se quiser jogar apostas múltiplas, só pode preencher a 1. coluna; as restantes têm de estar em branco.</source>
        <translation>Pour jouer une grille multiple, vous ne pouvez remplir que la 1re colonne ; les autres doivent rester vides.</translation>
    </message>
    <message>
        <source>O programa baseia-se no sistema português e um boletim tem o nome &apos;Boletim&apos; seguido dum número e do número do concurso. As apostas têm o nome &apos;Aposta&apos; seguido dum número.</source>
        <translation>Le programme suit le système portugais : un bulletin porte le nom « Boletim » suivi d&apos;un numéro et du numéro du tirage. Les grilles portent le nom « Aposta » suivi d&apos;un numéro.</translation>
    </message>
    <message>
        <source>A probabilidade de acertar na chave do primeiro prémio do EuroMilhões é de 1 em 139 838 160.</source>
        <translation>La probabilité de trouver la combinaison du 1er rang d&apos;EuroMillions est de 1 sur 139 838 160.</translation>
    </message>
    <message>
        <source>Durante o sorteio do EuroMilhões, são extraídos 5 números de 1 a 50 e duas estrelas que podem assumir valores de 1 a 12 de duas máquinas que contêm bolas numeradas. O prémio atribuído a cada jogador é diferente consoante a combinação obtida de números/estrelas.</source>
        <translation>Lors du tirage d&apos;EuroMillions, 5 numéros de 1 à 50 et deux étoiles de 1 à 12 sont tirés de deux machines contenant des boules numérotées. Le gain de chaque joueur dépend de la combinaison de numéros et d&apos;étoiles obtenue.</translation>
    </message>
    <message>
        <source>Na janela de chaves, insira o número do sorteio e os números e estrelas. Clique no botão &apos;Prémios ganhos&apos; para saber quanto ganhou.</source>
        <translation>Dans la fenêtre des tirages, saisissez le numéro du tirage ainsi que les numéros et les étoiles. Cliquez sur le bouton « Gains » pour savoir combien vous avez gagné.</translation>
    </message>
    <message>
        <source>O cálculo dos prémios nas apostas múltiplas é feito de acordo com a legislação portuguesa - Portaria n. 127/2011, de 31 de Março , e não é igual em todos os países.</source>
        <translation>Le calcul des gains des grilles multiples suit la législation portugaise - Portaria n° 127/2011 du 31 mars - et n&apos;est pas le même dans tous les pays.</translation>
    </message>
    <message>
        <source>Na janela de apostas, podem ser geradas aleatoriamente apostas simples ou múltiplas.</source>
        <translation>Dans la fenêtre des grilles, vous pouvez générer au hasard des grilles simples ou multiples.</translation>
    </message>
    <message>
        <source>Veja em estatísticas o número de vezes em que aposta ou foi sorteado um número - como acerto ou estrela.</source>
        <translation>Dans les statistiques, voyez combien de fois vous avez joué un numéro ou combien de fois il a été tiré - comme numéro ou comme étoile.</translation>
    </message>
    <message>
        <source>Nas estatísticas saiba o número de vezes que saiu o 1.º prémio a cada país participante.</source>
        <translation>Dans les statistiques, découvrez combien de fois le 1er rang a été gagné dans chaque pays participant.</translation>
    </message>
    <message>
        <source>As apostas simples podem ter 5 combinações diferentes, correspondentes às 5 colunas do boletim.</source>
        <translation>Un bulletin peut porter jusqu&apos;à 5 grilles simples, une par colonne.</translation>
    </message>
    <message>
        <source>As apostas múltiplas, obrigatórias na 1.ª coluna, podem ter 39 combinações diferentes.</source>
        <translation>Les grilles multiples, obligatoirement dans la 1re colonne, peuvent avoir 39 combinaisons différentes.</translation>
    </message>
    <message>
        <source>A partir de 10 de Maio de 2011, as estrelas passaram de 9 para 11 e foi introduzida a 13. categoria de prémios (com o acerto em apenas 2 dos números sorteados).</source>
        <translation>Depuis le 10 mai 2011, les étoiles sont passées de 9 à 11 et le 13e rang de gains a été créé (avec seulement 2 des numéros tirés).</translation>
    </message>
    <message>
        <source>A partir de 27 de Setembro de 2016, as estrelas passaram de 11 para 12, mantendo-se o mesmo número de prémios.</source>
        <translation>Depuis le 27 septembre 2016, les étoiles sont passées de 11 à 12, avec le même nombre de rangs de gains.</translation>
    </message>
    <message>
        <source>A partir do concurso 78/2016, de 27 de Setembro, sorteio n.º 941, o 6.º prémio passou a ser atribuído ao acerto em 3 números e 2 estrelas, por troca com o 7.º prémio (acerto em 4 números e 0 estrelas).</source>
        <translation>Depuis le tirage 78/2016 du 27 septembre (tirage n° 941), le 6e rang correspond à 3 numéros + 2 étoiles ; il a été interverti avec le 7e rang (4 numéros + 0 étoile).</translation>
    </message>
    <message>
        <source>Em Portugal, os prémios de valor superior a 5.000 € estão sujeitos a imposto do selo, à taxa legal de 20%, nos termos da legislação em vigor a partir de 1 de Janeiro de 2013. Em Espanha e na Suíça, também começou a ser cobrada uma taxa a partir de 2013.</source>
        <translation>Au Portugal, les gains de plus de 5 000 € sont soumis au droit de timbre, au taux légal de 20 %, selon la législation en vigueur depuis le 1er janvier 2013. En Espagne et en Suisse, une taxe est aussi prélevée depuis 2013.</translation>
    </message>
    <message>
        <source>&amp;Mostrar Dicas no arranque</source>
        <translation>&amp;Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>Dicas &amp; Truques</source>
        <translation>Astuces &amp; Conseils</translation>
    </message>
    <message>
        <source>Sabia que...</source>
        <translation>Le saviez-vous…</translation>
    </message>
    <message>
        <source>&amp;Dica Seguinte</source>
        <translation>Astuce &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TdlgUpdate</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Progresso da transferência</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>A transferir a versão %1, build %2 (%3):</source>
        <translation>Téléchargement de la version %1, build %2 (%3) :</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>As actualizações não estão configuradas: as definições não indicam o endereço do servidor.</source>
        <translation>Les mises à jour ne sont pas configurées : les réglages n&apos;indiquent pas l&apos;adresse du serveur.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Le programme est à jour.</translation>
    </message>
    <message>
        <source>Versão %1, build %2, de %3.</source>
        <translation>Version %1, build %2, du %3.</translation>
    </message>
    <message>
        <source>Não foi possível contactar o servidor de actualizações. Verifique a ligação à Internet.</source>
        <translation>Le serveur de mises à jour n&apos;a pas pu être contacté. Vérifiez la connexion à Internet.</translation>
    </message>
    <message>
        <source>O servidor de actualizações não respondeu a tempo.</source>
        <translation>Le serveur de mises à jour n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>O servidor de actualizações respondeu com um erro (%1).</source>
        <translation>Le serveur de mises à jour a répondu par une erreur (%1).</translation>
    </message>
    <message>
        <source>A descrição da nova versão não tem uma assinatura válida e foi ignorada.</source>
        <translation>La description de la nouvelle version n&apos;a pas de signature valide et a été ignorée.</translation>
    </message>
    <message>
        <source>A descrição da nova versão está incompleta ou danificada.</source>
        <translation>La description de la nouvelle version est incomplète ou endommagée.</translation>
    </message>
    <message>
        <source>A nova versão foi transferida e verificada:</source>
        <translation>La nouvelle version a été téléchargée et vérifiée :</translation>
    </message>
    <message>
        <source>A transferência foi cancelada. O ficheiro incompleto foi apagado.</source>
        <translation>Le téléchargement a été annulé. Le fichier incomplet a été supprimé.</translation>
    </message>
    <message>
        <source>A transferência foi interrompida antes do fim. O ficheiro incompleto foi apagado.</source>
        <translation>Le téléchargement a été interrompu avant la fin. Le fichier incomplet a été supprimé.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não tem o tamanho anunciado e foi apagado.</source>
        <translation>Le fichier téléchargé n&apos;a pas la taille annoncée et a été supprimé.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não corresponde ao anunciado (SHA-256) e foi apagado.</source>
        <translation>Le fichier téléchargé ne correspond pas à celui annoncé (SHA-256) et a été supprimé.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não tem uma assinatura válida e foi apagado.</source>
        <translation>Le fichier téléchargé n&apos;a pas de signature valide et a été supprimé.</translation>
    </message>
    <message>
        <source>O ficheiro transferido não é um pacote de instalação deste programa e foi apagado.</source>
        <translation>Le fichier téléchargé n&apos;est pas un paquet d&apos;installation de ce programme et a été supprimé.</translation>
    </message>
    <message>
        <source>Não foi possível guardar o ficheiro transferido: %1</source>
        <translation>Le fichier téléchargé n&apos;a pas pu être enregistré : %1</translation>
    </message>
</context>
<context>
    <name>outputFile</name>
    <message>
        <source>Não foi indicado nenhum ficheiro.</source>
        <translation>Aucun fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é uma ligação que não leva a nenhum ficheiro.</source>
        <translation>« %1 » est un lien qui ne mène à aucun fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; fica na pasta dos dados do programa (%2), onde nada pode ser gravado por cima dos seus ficheiros. Escolha outra pasta.</source>
        <translation>« %1 » se trouve dans le dossier des données du programme (%2), où rien ne peut remplacer ses fichiers. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é uma pasta.</source>
        <translation>« %1 » n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um ficheiro comum e não pode ser substituído.</source>
        <translation>« %1 » n&apos;est pas un fichier ordinaire et ne peut pas être remplacé.</translation>
    </message>
    <message>
        <source>A pasta de &quot;%1&quot; não existe.</source>
        <translation>Le dossier de « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>A pasta &quot;%1&quot; não pôde ser criada: %2</source>
        <translation>Le dossier « %1 » n&apos;a pas pu être créé : %2</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>gatilho</source>
        <translation>déclencheur</translation>
    </message>
    <message>
        <source>vista</source>
        <translation>vue</translation>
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
        <translation>Une erreur inattendue s&apos;est produite et le programme va se fermer.</translation>
    </message>
    <message>
        <source>O que já estava gravado vai ser guardado nos ficheiros de dados.</source>
        <translation>Ce qui était déjà enregistré va être conservé dans les fichiers de données.</translation>
    </message>
    <message>
        <source>Os ficheiros de dados ficam como estavam; o próximo arranque recupera a pasta de trabalho.</source>
        <translation>Les fichiers de données restent tels qu&apos;ils étaient ; le prochain démarrage récupère le dossier de travail.</translation>
    </message>
</context>
<context>
    <name>SqliteEngine</name>
    <message>
        <source>O controlador de SQLite do Qt (QSQLITE) não está instalado ou não abre bases de dados.<byte value="xd"/>O programa vai fechar.</source>
        <translation>Le pilote SQLite de Qt (QSQLITE) n&apos;est pas installé ou n&apos;ouvre pas de bases de données.<byte value="xd"/>Le programme va se fermer.</translation>
    </message>
    <message>
        <source>O controlador de SQLite do Qt usa o SQLite %1, mas o programa usa o SQLite %2.<byte value="xd"/>Os dois têm de ser a mesma biblioteca: instale o programa com as bibliotecas do sistema. O programa vai fechar.</source>
        <translation>Le pilote SQLite de Qt utilise SQLite %1, mais le programme utilise SQLite %2.<byte value="xd"/>Les deux doivent être la même bibliothèque : installez le programme avec les bibliothèques du système. Le programme va se fermer.</translation>
    </message>
</context>
<context>
    <name>OverviewTest</name>
    <message>
        <source>%1: intervalo curto demais para um teste. Cada um é esperado %2 vezes; o teste precisa de pelo menos 5.</source>
        <translation>%1 : intervalle trop court pour un test. Chacun est attendu %2 fois ; le test en demande au moins 5.</translation>
    </message>
    <message>
        <source>Ficaram fora do teste das estrelas %1 sorteios de um período com poucos sorteios para o seu número de estrelas.</source>
        <translation>%1 tirages d’une période avec trop peu de tirages pour son nombre d’étoiles ont été laissés hors du test des étoiles.</translation>
    </message>
</context>
<context>
    <name>NumberPatterns</name>
    <message>
        <source>Padrões</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Ímpares e pares</source>
        <translation>Impairs et pairs</translation>
    </message>
    <message>
        <source>ímpares: %1, pares: %2</source>
        <translation>impairs : %1, pairs : %2</translation>
    </message>
    <message>
        <source>Baixos (1 a 25) e altos (26 a 50)</source>
        <translation>Bas (1 à 25) et hauts (26 à 50)</translation>
    </message>
    <message>
        <source>baixos: %1, altos: %2</source>
        <translation>bas : %1, hauts : %2</translation>
    </message>
    <message>
        <source>Números por dezena</source>
        <translation>Numéros par dizaine</translation>
    </message>
    <message>
        <source>Dezena</source>
        <translation>Dizaine</translation>
    </message>
    <message>
        <source>Soma dos cinco números</source>
        <translation>Somme des cinq numéros</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Quartis da soma: %1, %2 e %3 (num sorteio justo: %4, %5 e %6).</source>
        <translation>Quartiles de la somme : %1, %2 et %3 (dans un tirage équitable : %4, %5 et %6).</translation>
    </message>
    <message>
        <source>Números seguidos</source>
        <translation>Numéros consécutifs</translation>
    </message>
    <message>
        <source>Pares de números seguidos</source>
        <translation>Paires de numéros consécutifs</translation>
    </message>
    <message>
        <source>Sorteios</source>
        <translation>Tirages</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>% observada</source>
        <translation>% observé</translation>
    </message>
    <message>
        <source>% esperada</source>
        <translation>% attendu</translation>
    </message>
    <message>
        <source>Combinações repetidas</source>
        <translation>Combinaisons répétées</translation>
    </message>
    <message>
        <source>Combinação</source>
        <translation>Combinaison</translation>
    </message>
    <message>
        <source>Datas</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Pares de sorteios com os mesmos cinco números: %1 (num sorteio justo: %2).</source>
        <translation>Paires de tirages avec les mêmes cinq numéros : %1 (dans un tirage équitable : %2).</translation>
    </message>
    <message>
        <source>Pares de sorteios com os mesmos cinco números e as mesmas duas estrelas: %1 (num sorteio justo: %2).</source>
        <translation>Paires de tirages avec les mêmes cinq numéros et les mêmes deux étoiles : %1 (dans un tirage équitable : %2).</translation>
    </message>
    <message>
        <source>Nenhuma combinação saiu mais de uma vez.</source>
        <translation>Aucune combinaison n’est sortie plus d’une fois.</translation>
    </message>
    <message>
        <source>Pares número-estrela mais acima do esperado</source>
        <translation>Paires numéro-étoile les plus au-dessus de l’attendu</translation>
    </message>
    <message>
        <source>Pares número-estrela mais abaixo do esperado</source>
        <translation>Paires numéro-étoile les plus au-dessous de l’attendu</translation>
    </message>
    <message>
        <source>Número + estrela</source>
        <translation>Numéro + étoile</translation>
    </message>
    <message>
        <source>Vezes</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Sorteios por dia da semana</source>
        <translation>Tirages par jour de la semaine</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Números nos últimos meses</source>
        <translation>Numéros des derniers mois</translation>
    </message>
    <message>
        <source>Estrelas nos últimos meses</source>
        <translation>Étoiles des derniers mois</translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>Esperado em %1 meses</source>
        <translation>Attendu sur %1 mois</translation>
    </message>
    <message>
        <source>Os dias dos sorteios são marcados, não sorteados: não há % esperada.</source>
        <translation>Les jours des tirages sont fixés, non tirés au sort : il n’y a pas de % attendu.</translation>
    </message>
</context>
<context>
    <name>TdlgWheel</name>
    <message>
        <source>sistema reduzido (roda)…</source>
        <translation>système réduit (roue)…</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Guardar como boletins</source>
        <translation>Enregistrer comme bulletins</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Sistema reduzido (roda)</source>
        <translation>Système réduit (roue)</translation>
    </message>
    <message>
        <source>Números do conjunto (6 a 50):</source>
        <translation>Numéros de l’ensemble (6 à 50) :</translation>
    </message>
    <message>
        <source>Estrelas do conjunto (2 a 12):</source>
        <translation>Étoiles de l’ensemble (2 à 12) :</translation>
    </message>
    <message>
        <source>Garantia dos números:</source>
        <translation>Garantie des numéros :</translation>
    </message>
    <message>
        <source>%1 se %2</source>
        <translation>%1 si %2</translation>
    </message>
    <message>
        <source>Garantia das estrelas:</source>
        <translation>Garantie des étoiles :</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Tempo de procura (segundos):</source>
        <translation>Durée de recherche (secondes) :</translation>
    </message>
    <message>
        <source>Um sistema reduzido não altera a probabilidade de nenhuma aposta: apenas distribui as apostas para garantir o mínimo indicado sempre que a condição se verifica.</source>
        <translation>Un système réduit ne change la probabilité d’aucun pari : il répartit seulement les paris pour garantir le minimum indiqué chaque fois que la condition est remplie.</translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation>Paris</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>O concurso escolhido está fechado: as apostas não podem ser guardadas nele.</source>
        <translation>Le tirage choisi est clos : les paris ne peuvent pas y être enregistrés.</translation>
    </message>
    <message>
        <source>Conjunto: %1 números, %2 estrelas.</source>
        <translation>Ensemble : %1 numéros, %2 étoiles.</translation>
    </message>
    <message>
        <source>Melhor conhecido: %1 apostas.</source>
        <translation>Meilleur connu : %1 paris.</translation>
    </message>
    <message>
        <source>Melhor conhecido: no máximo %1 apostas.</source>
        <translation>Meilleur connu : au plus %1 paris.</translation>
    </message>
    <message>
        <source>Limite inferior: %1 apostas.</source>
        <translation>Borne inférieure : %1 paris.</translation>
    </message>
    <message>
        <source>A condição verifica-se em %1 % dos sorteios.</source>
        <translation>La condition est remplie dans %1 % des tirages.</translation>
    </message>
    <message>
        <source>A procurar…</source>
        <translation>Recherche en cours…</translation>
    </message>
    <message>
        <source>A procurar… melhor até agora: %1 apostas; a tentar %2 (faltam %3 casos); %4 s</source>
        <translation>Recherche en cours… meilleur jusqu’ici : %1 paris ; essai de %2 (%3 cas restants) ; %4 s</translation>
    </message>
    <message>
        <source>Procura interrompida antes da primeira roda.</source>
        <translation>Recherche arrêtée avant la première roue.</translation>
    </message>
    <message>
        <source>Este sistema é demasiado grande para ser procurado.</source>
        <translation>Ce système est trop grand pour être cherché.</translation>
    </message>
    <message>
        <source>%1 apostas, custo %2.</source>
        <translation>%1 paris, coût %2.</translation>
    </message>
    <message>
        <source>Garantido: verificado em todos os %1 sorteios possíveis.</source>
        <translation>Garanti : vérifié sur les %1 tirages possibles.</translation>
    </message>
    <message>
        <source>Não garantido: %1 dos %2 sorteios em que a condição se verifica não têm o mínimo garantido, por exemplo: %3</source>
        <translation>Non garanti : %1 des %2 tirages où la condition est remplie n’atteignent pas le minimum garanti, par exemple : %3</translation>
    </message>
    <message>
        <source>%1 apostas guardadas em %2 boletins do concurso %3.</source>
        <translation>%1 paris enregistrés dans %2 bulletins du tirage %3.</translation>
    </message>
    <message>
        <source>Não foi possível escrever o ficheiro %1: %2</source>
        <translation>Le fichier %1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Exportar as apostas</source>
        <translation>Exporter les paris</translation>
    </message>
    <message>
        <source>Ficheiros CSV (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>O conjunto de números deve ter entre 6 e 50 números.</source>
        <translation>L’ensemble doit compter de 6 à 50 numéros.</translation>
    </message>
    <message>
        <source>Os números do conjunto devem ser distintos, de 1 a 50.</source>
        <translation>Les numéros de l’ensemble doivent être distincts, de 1 à 50.</translation>
    </message>
    <message>
        <source>A garantia dos números deve ser &quot;t se p&quot; com 1 ≤ t ≤ p ≤ 5.</source>
        <translation>La garantie des numéros doit être « t si p » avec 1 ≤ t ≤ p ≤ 5.</translation>
    </message>
    <message>
        <source>O conjunto de estrelas deve ter entre 2 e 12 estrelas.</source>
        <translation>L’ensemble d’étoiles doit compter de 2 à 12 étoiles.</translation>
    </message>
    <message>
        <source>As estrelas do conjunto devem ser distintas, de 1 a 12.</source>
        <translation>Les étoiles de l’ensemble doivent être distinctes, de 1 à 12.</translation>
    </message>
    <message>
        <source>Uma garantia das estrelas precisa de um conjunto de estrelas.</source>
        <translation>Une garantie des étoiles demande un ensemble d’étoiles.</translation>
    </message>
    <message>
        <source>A garantia das estrelas deve ser &quot;1 se 2&quot; ou &quot;2 se 2&quot;.</source>
        <translation>La garantie des étoiles doit être « 1 si 2 » ou « 2 si 2 ».</translation>
    </message>
    <message>
        <source>A aposta %1 não tem cinco números distintos de 1 a 50.</source>
        <translation>Le pari %1 n’a pas cinq numéros distincts de 1 à 50.</translation>
    </message>
    <message>
        <source>A aposta %1 não tem duas estrelas distintas de 1 a 12.</source>
        <translation>Le pari %1 n’a pas deux étoiles distinctes de 1 à 12.</translation>
    </message>
</context>
</TS>
