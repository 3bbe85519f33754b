<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pt_PT">
<context>
    <name>FirstDrawDialog</name>
    <message>
        <source>Primeiro concurso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O registo ainda não tem concursos. Indique o número e a data do primeiro concurso a registar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número do concurso no ano:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concurso:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O sorteio realiza-se às terças-feiras e às sextas-feiras: escolha uma data num desses dias.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingWindow</name>
    <message>
        <source>Esta janela ainda não faz parte desta versão do programa.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickButton</name>
    <message>
        <source>Número %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estrela %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterCheck</name>
    <message>
        <source>sem chave (n.º %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a chave do concurso não é válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a data %1 não é terça-feira nem sexta-feira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não se sabe se o concurso está fechado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>os números sorteados não são cinco números diferentes de 1 a 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as estrelas sorteadas não são duas estrelas diferentes de 1 a 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o concurso está registado %1 vezes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o valor da linha %1 dos resultados não é uma quantia válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o número de vencedores da linha %1 dos resultados não é um número inteiro positivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tem %1 linhas de resultados em vez de 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>os números não são números diferentes de 1 a 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as estrelas não são estrelas diferentes de 1 a 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o nome da aposta não é válido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o código de aposta múltipla não é um número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 números e %2 estrelas não formam uma aposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o código de aposta múltipla %1 não corresponde a %2 números e %3 estrelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o custo não é uma quantia válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concurso %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… e mais %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alguns dados guardados não cumprem as regras do jogo. Estes concursos e boletins são mostrados, mas não são avaliados nem contam nos prémios e gastos até serem corrigidos:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SorteiraApplication</name>
    <message>
        <source>Não foi possível concluir a operação pedida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível concluir &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O que já estava guardado não foi alterado. Pode tentar de novo; se o erro se repetir, verifique o espaço livre no disco, feche o programa e abra-o outra vez. Os pormenores técnicos estão em &quot;Mais detalhes&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Não foi possível criar o ficheiro de bloqueio na pasta &quot;%1&quot;: %2.
O programa vai fechar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O ficheiro %1 não pôde ser guardado: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Os seus dados ficam na pasta de trabalho &quot;%1&quot; e serão usados no próximo arranque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dados danificados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Mais detalhes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TdlgAbout</name>
    <message>
        <source>Versão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acerca do programa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informação sobre Sorteira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Um programa para jogadores do EuroMilhões.
© 2026 A equipa do Sorteira. Todos os direitos reservados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leia-me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agradecimentos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TdlgBets</name>
    <message>
        <source>Apostas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quer eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor das Apostas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O boletim vai ter o nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione, no máximo, 11 números.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com 11 números, seleccione 2 estrelas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com 10 números, seleccione 3 estrelas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com 9 números, seleccione 4 estrelas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com 8 números, seleccione 5 estrelas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com 7 números, seleccione 9 estrelas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As apostas múltiplas só são aceites na 1ª coluna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 1ª aposta não está completa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 2ª aposta não está completa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 3ª aposta não está completa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 4ª aposta não está completa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[seleccionar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 APOSTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 APOSTAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 APOSTAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 APOSTAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 APOSTAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Múltiplas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>novo boletim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guardar alterações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelar alterações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eliminar boletim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imprimir boletim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imprimir todos os boletins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerar Apostas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concurso:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boletim:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clique para mostrar as apostas dos boletins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de Apostas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seja responsável, aposte com moderação!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apostas Aleatórias:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 N + %2 E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apostas simples aleatórias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aposta múltipla aleatória</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TdlgKeys</name>
    <message>
        <source>domingo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>segunda-feira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>terça-feira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quarta-feira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quinta-feira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sexta-feira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sábado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation type="unfinished">1. Premio</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation type="unfinished">5 Risultati e 2 Stelle</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation type="unfinished">2. premio</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation type="unfinished">5 Risultati e 1 Stella</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation type="unfinished">3. premio</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation type="unfinished">5 Risultati</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation type="unfinished">4. premio</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation type="unfinished">4 Risultati e 2 Stelle</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation type="unfinished">5. premio</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation type="unfinished">4 Risultati e 1 Stella</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation type="unfinished">6. premio</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation type="unfinished">3 Risultati e 2 Stelle</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation type="unfinished">7. premio</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation type="unfinished">4 Risultati</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation type="unfinished">8. premio</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation type="unfinished">2 Risultati e 2 Stelle</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation type="unfinished">9. premio</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation type="unfinished">3 Risultati e 1 Stella</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation type="unfinished">10. premio</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation type="unfinished">3 Risultati</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation type="unfinished">11. premio</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation type="unfinished">1 Risultato e 2 Stelle</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation type="unfinished">12. premio</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation type="unfinished">2 Risultati e 1 Stella</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation type="unfinished">13. premio</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation type="unfinished">2 Risultati</translation>
    </message>
    <message>
        <source>Sem prémio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta o ficheiro Tavorin.DLL no computador.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foi registado o Concurso com o número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depois do sorteio, insira os números e estrelas e os resultados oficiais do concurso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quer eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registar o concurso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quer imprimir também os resultados?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chave tem 5 números e 2 estrelas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualização em curso, aguarde por favor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concurso n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boletim  -  Aposta  -  Prémio  -  Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total de Prémios ------&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O sorteio ainda não foi registado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e o seu boletim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e os seus %1 boletins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apostas do concurso n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://www.euro-millions.com/results/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apostas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>registar novo concurso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eliminar chave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imprimir a chave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imprimir todas as chaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pesquisa de chave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seleccione o sorteio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data do sorteio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boletim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultados oficiais do sorteio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acertos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencedores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>País vencedor do 1. prémio deste concurso:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de prémios do concurso:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não existe nenhum concurso com a chave %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O valor do %1 não foi aceite: &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escreva só algarismos, sem separador de milhares, com até 4 casas decimais depois de &quot;%1&quot; (por exemplo %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O número de vencedores do %1 não foi aceite: &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escreva um número inteiro de 0 a %1, só com algarismos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O concurso %1 de %2 não pode ser registado: a data tem de ser uma terça-feira ou sexta-feira e a chave da forma número/ano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Os dados deste concurso estão danificados:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aposta danificada: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>os prémios não cabem numa quantia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TdlgMSN</name>
    <message>
        <source>Actualização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Por favor, aguarde ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este processo pode ser demorado.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TdlgMain</name>
    <message>
        <source>Sorteira - Registo de Apostas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorteira - Registo de Chaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorteira - O programa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorteira - Acerca do programa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorteira - Prémios ganhos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorteira - Estatísticas das apostas e dos sorteios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As alterações não foram guardadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar agora?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation>1. Premio</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation>2. premio</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation>3. premio</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation>4. premio</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation>5. premio</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation>6. premio</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation>7. premio</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation>8. premio</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation>9. premio</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation>10. premio</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation>11. premio</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation>12. premio</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation>13. premio</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation>5 Risultati e 2 Stelle</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation>5 Risultati e 1 Stella</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation>5 Risultati</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation>4 Risultati e 2 Stelle</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation>4 Risultati e 1 Stella</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation>3 Risultati e 2 Stelle</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation>4 Risultati</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation>2 Risultati e 2 Stelle</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation>3 Risultati e 1 Stella</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation>3 Risultati</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation>1 Risultato e 2 Stelle</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation>2 Risultati e 1 Stella</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation>2 Risultati</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-english.exe&apos;&apos; no computador.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-espanhol.exe&apos;&apos; no computador.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-français.exe&apos;&apos; no computador.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-deutsch.exe&apos;&apos; no computador.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta o ficheiro &apos;&apos;video-italiano.exe&apos;&apos; no computador.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Está disponível uma nova versão.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualizar agora?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualizações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não existe nova versão.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mudar o idioma fecha o programa e abre-o de novo no idioma escolhido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mudar agora?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euromilhões...?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registo de Apostas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registo de Chaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prémios ganhos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acerca do programa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dicas &amp;&amp; Truques...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver Estatísticas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introdução</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APOSTAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONCURSOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar o programa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TdlgSearch</name>
    <message>
        <source>5A + 2E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5A + 1E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5A + 0E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4A + 2E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4A + 1E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3A + 2E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4A + 0E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2A + 2E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3A + 1E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3A + 0E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1A + 2E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2A + 1E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2A + 0E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisa em curso, aguarde por favor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NÚMERO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONCURSO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACERTOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRÉMIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. PRÉMIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisa de chave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verificar prémios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique em 5 números e 2 estrelas e verifique se essa combinação já foi premiada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Números</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Estrelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de prémios encontrados nos sorteios:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TdlgSplash</name>
    <message>
        <source>A iniciar, por favor aguarde ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TdlgTips</name>
    <message>
        <source>O EuroMilhões é uma lotaria jogada em alguns países europeus. Foi lançada num Sábado, no dia 7 de Fevereiro de 2004.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O primeiro sorteio do EuroMilhões ocorreu em Paris, no dia 13 de Fevereiro de 2004.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cada boletim tem 5 colunas onde são inseridas as apostas e uma aposta tem, pelo menos, 5 números e 2 estrelas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se quiser jogar apostas múltiplas, só pode preencher a 1. coluna; as restantes têm de estar em branco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O programa baseia-se no sistema português e um boletim tem o nome &apos;Boletim&apos; seguido dum número e do número do concurso. As apostas têm o nome &apos;Aposta&apos; seguido dum número.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A probabilidade de acertar na chave do primeiro prémio do EuroMilhões é de 1 em 139 838 160.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durante o sorteio do EuroMilhões, são extraídos 5 números de 1 a 50 e duas estrelas que podem assumir valores de 1 a 12 de duas máquinas que contêm bolas numeradas. O prémio atribuído a cada jogador é diferente consoante a combinação obtida de números/estrelas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na janela de chaves, insira o número do sorteio e os números e estrelas. Clique no botão &apos;Prémios ganhos&apos; para saber quanto ganhou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O cálculo dos prémios nas apostas múltiplas é feito de acordo com a legislação portuguesa - Portaria n. 127/2011, de 31 de Março , e não é igual em todos os países.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na janela de apostas, podem ser geradas aleatoriamente apostas simples ou múltiplas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veja em estatísticas o número de vezes em que aposta ou foi sorteado um número - como acerto ou estrela.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nas estatísticas saiba o número de vezes que saiu o 1.º prémio a cada país participante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As apostas simples podem ter 5 combinações diferentes, correspondentes às 5 colunas do boletim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As apostas múltiplas, obrigatórias na 1.ª coluna, podem ter 39 combinações diferentes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A partir de 10 de Maio de 2011, as estrelas passaram de 9 para 11 e foi introduzida a 13. categoria de prémios (com o acerto em apenas 2 dos números sorteados).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A partir de 27 de Setembro de 2016, as estrelas passaram de 11 para 12, mantendo-se o mesmo número de prémios.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A partir do concurso 78/2016, de 27 de Setembro, sorteio n.º 941, o 6.º prémio passou a ser atribuído ao acerto em 3 números e 2 estrelas, por troca com o 7.º prémio (acerto em 4 números e 0 estrelas).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Em Portugal, os prémios de valor superior a 5.000 € estão sujeitos a imposto do selo, à taxa legal de 20%, nos termos da legislação em vigor a partir de 1 de Janeiro de 2013. Em Espanha e na Suíça, também começou a ser cobrada uma taxa a partir de 2013.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mostrar Dicas no arranque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dicas &amp; Truques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabia que...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dica Seguinte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
