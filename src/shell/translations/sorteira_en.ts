<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>TdlgKeys</name>
    <message>
        <source>domingo</source>
        <translation>sunday</translation>
    </message>
    <message>
        <source>segunda-feira</source>
        <translation>monday</translation>
    </message>
    <message>
        <source>terça-feira</source>
        <translation>tuesday</translation>
    </message>
    <message>
        <source>quarta-feira</source>
        <translation>wednesday</translation>
    </message>
    <message>
        <source>quinta-feira</source>
        <translation>thursday</translation>
    </message>
    <message>
        <source>sexta-feira</source>
        <translation>friday</translation>
    </message>
    <message>
        <source>sábado</source>
        <translation>saturday</translation>
    </message>
    <message>
        <source>Semana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>1. Prémio</source>
        <translation>1. Prize</translation>
    </message>
    <message>
        <source>Acertos 5 e 2 Estrelas</source>
        <translation>Match 5 and 2 Stars</translation>
    </message>
    <message>
        <source>2. prémio</source>
        <translation>2. prize</translation>
    </message>
    <message>
        <source>Acertos 5 e 1 Estrela</source>
        <translation>Match 5 and 1 Star</translation>
    </message>
    <message>
        <source>3. prémio</source>
        <translation>3. prize</translation>
    </message>
    <message>
        <source>Acertos 5</source>
        <translation>Match 5</translation>
    </message>
    <message>
        <source>4. prémio</source>
        <translation>4. prize</translation>
    </message>
    <message>
        <source>Acertos 4 e 2 Estrelas</source>
        <translation>Match 4 and 2 Stars</translation>
    </message>
    <message>
        <source>5. prémio</source>
        <translation>5. prize</translation>
    </message>
    <message>
        <source>Acertos 4 e 1 Estrela</source>
        <translation>Match 4 and 1 Star</translation>
    </message>
    <message>
        <source>6. prémio</source>
        <translation>6. prize</translation>
    </message>
    <message>
        <source>Acertos 3 e 2 Estrelas</source>
        <translation>Match 3 and 2 Stars</translation>
    </message>
    <message>
        <source>7. prémio</source>
        <translation>7. prize</translation>
    </message>
    <message>
        <source>Acertos 4</source>
        <translation>Match 4</translation>
    </message>
    <message>
        <source>8. prémio</source>
        <translation>8. prize</translation>
    </message>
    <message>
        <source>Acertos 2 e 2 Estrelas</source>
        <translation>Match 2 and 2 Stars</translation>
    </message>
    <message>
        <source>9. prémio</source>
        <translation>9. prize</translation>
    </message>
    <message>
        <source>Acertos 3 e 1 Estrela</source>
        <translation>Match 3 and 1 Star</translation>
    </message>
    <message>
        <source>10. prémio</source>
        <translation>10. prize</translation>
    </message>
    <message>
        <source>Acertos 3</source>
        <translation>Match 3</translation>
    </message>
    <message>
        <source>11. prémio</source>
        <translation>11. prize</translation>
    </message>
    <message>
        <source>Acertos 1 e 2 Estrelas</source>
        <translation>Match 1 and 2 Stars</translation>
    </message>
    <message>
        <source>12. prémio</source>
        <translation>12. prize</translation>
    </message>
    <message>
        <source>Acertos 2 e 1 Estrela</source>
        <translation>Match 2 and 1 Star</translation>
    </message>
    <message>
        <source>13. prémio</source>
        <translation>13. prize</translation>
    </message>
    <message>
        <source>Acertos 2</source>
        <translation>Match 2</translation>
    </message>
    <message>
        <source>Sem prémio</source>
        <translation>No prize</translation>
    </message>
</context>
<context>
    <name>TdlgMain</name>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Ficheiro</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Sorteira - O programa</source>
        <translation>Sorteira - The program</translation>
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
</context>
<context>
    <name>TdlgSplash</name>
    <message>
        <source>A iniciar, por favor aguarde ...</source>
        <translation>Starting, please wait …</translation>
    </message>
</context>
</TS>
