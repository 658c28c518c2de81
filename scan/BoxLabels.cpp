/*
 * Pairs the boxes expected on a packing list with the label numbers and element strings recorded
 * for them. read() checks the company and the packing list before it fetches the boxes, then
 * matches the label rows to them through find(). The boxes decide the order and number of labels;
 * the rows only fill them in.
 */
#include "scan/BoxLabels.h"

#include "scan/CheckStatements.h"
#include "scan/LoadingCheck.h"
#include "scan/ReportSource.h"

#include "db/Query.h"

#include <QHash>

namespace scan {

using namespace Qt::StringLiterals;

std::vector<BoxLabel> BoxLabels::read(db::Connection& connection, const db::Value& company,
                                      qint64 packingList)
{
    const ReportSource source(connection, company);
    if (!source.userCompany())
        throw CheckRefused(LoadingCheck::tr("A empresa %1 não é uma das empresas do seu usuário.")
                               .arg(company.toString()));
    if (!source.hasShippedItems(packingList))
        throw CheckRefused(LoadingCheck::tr("O romaneio %1 não possui itens expedidos que o seu "
                                            "usuário possa ver.")
                               .arg(packingList));
    const std::vector<ExpectedBox> boxes = source.expectedBoxes(packingList);
    QHash<QString, std::pair<QString, QString>> printed; // report's box -> number, text
    db::Query q(connection);
    CheckStatements::labelTexts(company, packingList).applyTo(q);
    for (q.open(); !q.eof(); q.next()) {
        const QString number = q.field(u"NUMERO_CAIXA"_s).toString();
        // The statement has no condition on the user, so a row that matches no expected box is
        // dropped here. When two rows match one box, the later replaces the earlier.
        if (const ExpectedBox* box = find(boxes, number))
            printed.insert(box->box, {number, q.field(u"ETIQUETA_GS1"_s).toString()});
    }
    std::vector<BoxLabel> labels;
    for (const ExpectedBox& box : boxes) {
        const auto [number, text] = printed.value(box.box, {box.box, QString()});
        labels.push_back(BoxLabel{box, number, text});
    }
    return labels;
}

const ExpectedBox* BoxLabels::find(const std::vector<ExpectedBox>& boxes, const QString& number)
{
    // The whole number is tried on all boxes before the shortened form, so an exact match wins.
    // 1234567890123457 is looked up as it stands, then as 1234567890123451. With 15 characters or
    // fewer the second form is empty and skipped.
    for (const QString& shown : {number, number.size() > 15 ? number.left(15) + u'1' : QString()}) {
        for (const ExpectedBox& b : boxes) {
            if (!shown.isEmpty() && b.box == shown)
                return &b;
        }
    }
    return nullptr;
}

} // namespace scan
