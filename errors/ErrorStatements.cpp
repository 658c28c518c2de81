#include "errors/ErrorStatements.h"

namespace errors::statements {

using namespace Qt::StringLiterals;

QStringList errorWording()
{
    return {u"select zetra.pkg_erro.mensagem_erro(:1) mensagem from dual"_s};
}

// The accounting package's blocks go as one line each.
QStringList recordInconsistencies()
{
    return {u"BEGIN"_s + u"  ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"_s +
            u"END;"_s};
}

QStringList clearInconsistencies()
{
    return {u"BEGIN"_s + u"  ZETRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"_s +
            u"  DELETE ZETRA_FIS.INCONSISTENCIA_CONTABILIZACAO;"_s + u"END;"_s};
}

QStringList inconsistencyListing()
{
    return {
        u"select i.*,"_s,
        u"       substr(i.descricao_erro, 1, 250) descricao"_s,
        u"  from zetra_fis.inconsistencia_contabilizacao i"_s,
        u"order by i.data,"_s,
        u"         i.especie"_s,
        u" "_s,
    };
}

} // namespace errors::statements
