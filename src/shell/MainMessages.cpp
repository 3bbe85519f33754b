#include "MainMessages.h"

#include <QCoreApplication>

namespace {

const char *const Messages[] = {
    /* 0 */ QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Registo de Apostas"),
    /* 1 */ QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Registo de Chaves"),
    /* 2 */ QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - O programa"),
    /* 3 */ QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Acerca do programa"),
    /* 4 */ QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Prémios ganhos"),
    /* 5 */ QT_TRANSLATE_NOOP("TdlgMain", "Sorteira - Estatísticas das apostas e dos sorteios"),
    /* 6 */ QT_TRANSLATE_NOOP("TdlgMain", "Atenção"),
    /* 7 */ nullptr,
    /* 8 */ QT_TRANSLATE_NOOP("TdlgMain", "As alterações não foram guardadas."),
    /* 9 */ QT_TRANSLATE_NOOP("TdlgMain", "Guardar agora?"),
    /* 10 */ nullptr,
    nullptr,
    nullptr,
    /* 13 */ QT_TRANSLATE_NOOP("TdlgMain", "1. Prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "2. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "3. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "4. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "5. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "6. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "7. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "8. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "9. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "10. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "11. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "12. prémio"),
    QT_TRANSLATE_NOOP("TdlgMain", "13. prémio"),
    /* 26 */ QT_TRANSLATE_NOOP("TdlgMain", "Acertos 5 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 5 e 1 Estrela"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 5"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 4 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 4 e 1 Estrela"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 3 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 4"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 2 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 3 e 1 Estrela"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 3"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 1 e 2 Estrelas"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 2 e 1 Estrela"),
    QT_TRANSLATE_NOOP("TdlgMain", "Acertos 2"),
    /* 39 */ QT_TRANSLATE_NOOP("TdlgMain", "[não atribuído]"),
    /* 40 */ QT_TRANSLATE_NOOP("TdlgMain", "Áustria"),
    QT_TRANSLATE_NOOP("TdlgMain", "Bélgica"),
    QT_TRANSLATE_NOOP("TdlgMain", "Espanha"),
    QT_TRANSLATE_NOOP("TdlgMain", "França"),
    QT_TRANSLATE_NOOP("TdlgMain", "Irlanda"),
    QT_TRANSLATE_NOOP("TdlgMain", "Luxemburgo"),
    QT_TRANSLATE_NOOP("TdlgMain", "Portugal"),
    QT_TRANSLATE_NOOP("TdlgMain", "Reino Unido"),
    QT_TRANSLATE_NOOP("TdlgMain", "Suíça"),
    /* 49 */ QT_TRANSLATE_NOOP("TdlgMain", "Actualização"),
    /* 50 */ nullptr,
    /* 51 */ QT_TRANSLATE_NOOP("TdlgMain", "Jan"),
    QT_TRANSLATE_NOOP("TdlgMain", "Fev"),
    QT_TRANSLATE_NOOP("TdlgMain", "Mar"),
    QT_TRANSLATE_NOOP("TdlgMain", "Abr"),
    QT_TRANSLATE_NOOP("TdlgMain", "Mai"),
    QT_TRANSLATE_NOOP("TdlgMain", "Jun"),
    QT_TRANSLATE_NOOP("TdlgMain", "Jul"),
    QT_TRANSLATE_NOOP("TdlgMain", "Ago"),
    QT_TRANSLATE_NOOP("TdlgMain", "Set"),
    QT_TRANSLATE_NOOP("TdlgMain", "Out"),
    QT_TRANSLATE_NOOP("TdlgMain", "Nov"),
    QT_TRANSLATE_NOOP("TdlgMain", "Dez"),
    /* 63 */
    QT_TRANSLATE_NOOP("TdlgMain", "Falta o ficheiro ''video-portugues.exe'' no computador."),
    QT_TRANSLATE_NOOP("TdlgMain", "Falta o ficheiro ''video-english.exe'' no computador."),
    QT_TRANSLATE_NOOP("TdlgMain", "Falta o ficheiro ''video-espanhol.exe'' no computador."),
    QT_TRANSLATE_NOOP("TdlgMain", "Falta o ficheiro ''video-français.exe'' no computador."),
    QT_TRANSLATE_NOOP("TdlgMain", "Falta o ficheiro ''video-deutsch.exe'' no computador."),
    QT_TRANSLATE_NOOP("TdlgMain", "Falta o ficheiro ''video-italiano.exe'' no computador."),
    /* 69 */ QT_TRANSLATE_NOOP("TdlgMain", "Está disponível uma nova versão."),
    QT_TRANSLATE_NOOP("TdlgMain", "Actualizar agora?"),
    QT_TRANSLATE_NOOP("TdlgMain", "Actualizações"),
    QT_TRANSLATE_NOOP("TdlgMain", "Não existe nova versão."),
    QT_TRANSLATE_NOOP("TdlgMain", "O programa está actualizado."),
    /* 74 */
    QT_TRANSLATE_NOOP("TdlgMain",
                      "Mudar o idioma fecha o programa e abre-o de novo no idioma escolhido."),
    QT_TRANSLATE_NOOP("TdlgMain", "Mudar agora?"),
    /* 76 */
    QT_TRANSLATE_NOOP("TdlgMain",
                      "A janela aberta a partir da janela de trabalho ainda está aberta. Feche-a "
                      "primeiro e depois escolha outra vez."),
};
constexpr int Count = int(sizeof Messages / sizeof Messages[0]);

} // namespace

namespace MainMessages {

const char *source(int n)
{
    return n >= 0 && n < Count ? Messages[n] : nullptr;
}

QString text(int n)
{
    const char *s = source(n);
    return s ? QCoreApplication::translate(Context, s) : QString();
}

} // namespace MainMessages
