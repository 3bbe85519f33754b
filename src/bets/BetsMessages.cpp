#include "BetsMessages.h"

#include <QCoreApplication>

namespace {
const char *const Messages[] = {
    QT_TRANSLATE_NOOP("TdlgBets", "Apostas"),
    QT_TRANSLATE_NOOP("TdlgBets", "Valor:"),
    QT_TRANSLATE_NOOP("TdlgBets", "Não"),
    QT_TRANSLATE_NOOP("TdlgBets", "Sim"),
    QT_TRANSLATE_NOOP("TdlgBets", "Atenção"),
    QT_TRANSLATE_NOOP("TdlgBets", "Quer eliminar"),
    QT_TRANSLATE_NOOP("TdlgBets", "Valor das Apostas:"),
    QT_TRANSLATE_NOOP("TdlgBets", "Informação"),
    QT_TRANSLATE_NOOP("TdlgBets", "O boletim vai ter o nome:"),
    QT_TRANSLATE_NOOP("TdlgBets", "Seleccione, no máximo, 11 números."),
    QT_TRANSLATE_NOOP("TdlgBets", "Com 11 números, seleccione 2 estrelas."),
    QT_TRANSLATE_NOOP("TdlgBets", "Com 10 números, seleccione 3 estrelas."),
    QT_TRANSLATE_NOOP("TdlgBets", "Com 9 números, seleccione 4 estrelas."),
    QT_TRANSLATE_NOOP("TdlgBets", "Com 8 números, seleccione 5 estrelas."),
    QT_TRANSLATE_NOOP("TdlgBets", "Com 7 números, seleccione 9 estrelas."),
    QT_TRANSLATE_NOOP("TdlgBets", "As apostas múltiplas só são aceites na 1ª coluna."),
    QT_TRANSLATE_NOOP("TdlgBets", "A 1ª aposta não está completa."),
    QT_TRANSLATE_NOOP("TdlgBets", "A 2ª aposta não está completa."),
    QT_TRANSLATE_NOOP("TdlgBets", "A 3ª aposta não está completa."),
    QT_TRANSLATE_NOOP("TdlgBets", "A 4ª aposta não está completa."),
    QT_TRANSLATE_NOOP("TdlgBets", "[seleccionar]"),
    QT_TRANSLATE_NOOP("TdlgBets", "As alterações não foram guardadas."),
    QT_TRANSLATE_NOOP("TdlgBets", "Guardar agora?"),
};
} // namespace

QString BetsMessage(int n)
{
    if (n < 0 || n >= int(sizeof Messages / sizeof Messages[0]))
        return QString();
    return QCoreApplication::translate("TdlgBets", Messages[n]);
}
