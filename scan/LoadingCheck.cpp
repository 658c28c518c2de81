/*
 * Runs a loading check whose truth lies in the database, with this object as a replayed copy.
 * open() joins or creates the check, and refresh() reads the scans stored since the last known
 * sequence and passes each to apply(), which keeps the list of scans and the map of loaded boxes.
 * scan() and undoLast() refresh, store under the next sequence number and refresh again, so a
 * station's own scans enter memory by the same path as the others'. When two stations pick the
 * same number, the database's unique key lets one through and the other tries again.
 */
#include "scan/LoadingCheck.h"

#include "scan/CheckStatements.h"
#include "scan/LoadingCheck_p.h"

#include "db/Error.h"
#include "db/Query.h"

#include <QLocale>

namespace scan {

using namespace Qt::StringLiterals;

namespace {

// How often a station reads the others' scans again when they keep taking
// the number it meant to store under. Two stations meet rarely; a third
// round would mean the database refuses for another reason.
constexpr int storeAttempts = 5;

// Keeps a label without a weight apart from one that says 0 kg.
std::optional<double> optionalNumber(const db::Value& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

Scan scanOf(const db::Query& q)
{
    Scan s;
    s.sequence = q.field(u"SEQUENCIA"_s).toInt();
    s.at = q.field(u"DATA_LEITURA"_s).toDateTime();
    s.user = q.field(u"USUARIO"_s).toString();
    s.station = q.field(u"ESTACAO"_s).toString();
    s.text = q.field(u"TEXTO_LIDO"_s).toString();
    s.box = q.field(u"NUMERO_CAIXA"_s).toString();
    // A result code this program does not know is shown as unreadable instead of stopping the
    // replay of the check.
    s.result = resultOfCode(q.field(u"RESULTADO"_s).toString()).value_or(Result::Unreadable);
    s.detail = q.field(u"DETALHE"_s).toString();
    s.kg = optionalNumber(q.field(u"PESO_LIDO"_s));
    s.undoes = q.field(u"SEQUENCIA_DESFEITA"_s).toInt();
    return s;
}

// ORA-00001 is Oracle's broken unique constraint. Here it means that another station was faster,
// which callers handle by reading again; other errors are passed on.
bool isUniqueViolation(const db::Error& e)
{
    return e.message().contains(u"ORA-00001"_s);
}

// The scan as stored: one character per byte, within the column's length.
QString storedText(QByteArrayView raw)
{
    // Only the stored copy is cut to 400 bytes: judge() gets everything the scanner sent.
    return QString::fromLatin1(raw.first(std::min<qsizetype>(raw.size(), 400)));
}

} // namespace

CheckRefused::CheckRefused(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

LoadingCheck::LoadingCheck(std::unique_ptr<Private> d) : d(std::move(d)) {}

// Defined here because Private is an incomplete type in the public header, and unique_ptr needs
// the full type to delete it.
LoadingCheck::~LoadingCheck() = default;

std::unique_ptr<LoadingCheck> LoadingCheck::open(db::Connection& connection,
                                                 const CheckRequest& request)
{
    auto d = std::make_unique<Private>(connection, request);
    const QString number = QString::number(request.packingList);
    // Rights and shipped items are checked before anything is inserted, so a refused request
    // leaves no check behind.
    if (!d->source.userCompany())
        throw CheckRefused(tr("A empresa %1 não é uma das empresas do seu usuário.")
                               .arg(request.company.toString()));
    if (!d->source.hasShippedItems(request.packingList))
        throw CheckRefused(tr("O romaneio %1 não possui itens expedidos que o seu usuário possa "
                              "ver.")
                               .arg(number));
    d->expected = d->source.expectedBoxes(request.packingList);
    // Maps box numbers to positions in expected, which must therefore not be reordered or
    // shortened afterwards.
    for (std::size_t i = 0; i < d->expected.size(); ++i)
        d->expectedIndex.insert(d->expected[i].box, i);
    {
        db::Query q(connection);
        CheckStatements::packingList(request.packingList).applyTo(q);
        q.open();
        d->header.packingList = request.packingList;
        d->header.plate = q.field(u"PLACA_VEICULO"_s).toString();
        d->header.seal = q.field(u"NUMERO_LACRE"_s).toString();
        d->header.container = q.field(u"NUMERO_CONTAINER"_s).toString();
        d->header.driver = q.field(u"MOTORISTA"_s).toString();
    }
    d->resumed = d->readOpenCheck();
    if (!d->resumed) {
        // Two stations starting the same truck at once: the one whose number
        // was taken, or whose check came second, joins the oldest open check.
        db::Query q(connection);
        CheckStatements::newCheck(request.company, request.packingList, request.station).applyTo(q);
        try {
            q.execute();
        } catch (const db::Error& e) {
            if (!isUniqueViolation(e))
                throw;
        }
        // Read back even when the insert worked: if two checks were created, both stations must
        // take the oldest. Its id, user and start time come from the stored row too. resumed stays
        // false here, even for a station that joined another's check.
        if (!d->readOpenCheck())
            throw CheckRefused(tr("A conferência do romaneio %1 não pôde ser iniciada.")
                                   .arg(request.packingList));
    }
    std::unique_ptr<LoadingCheck> check(new LoadingCheck(std::move(d)));
    // Replays the scans stored so far, so a resumed check has its loaded boxes before the caller
    // sees it.
    check->refresh();
    return check;
}

// The oldest open check of the packing list: the one every station joins.
bool LoadingCheck::Private::readOpenCheck()
{
    db::Query q(connection);
    CheckStatements::openChecks(request.company, request.packingList).applyTo(q);
    q.open();
    // Without an open check the members keep their values, and open() goes on to create one.
    if (q.eof())
        return false;
    id = q.field(u"ID_CONFERENCIA"_s).toInt();
    startedBy = q.field(u"USUARIO"_s).toString();
    startStation = q.field(u"ESTACAO"_s).toString();
    started = q.field(u"INICIO"_s).toDateTime();
    return true;
}

// Replays one stored scan. Scans must arrive in sequence order, since an undo looks up the scan it
// takes back among those already applied.
void LoadingCheck::Private::apply(Scan scan)
{
    if (scan.result == Result::Undo) {
        if (const auto it = scanIndex.constFind(scan.undoes); it != scanIndex.cend()) {
            Scan& undone = scans[*it];
            undone.undone = true;
            // Only the scan that loaded the box may unload it. If scan 4 loaded a box and scan 7
            // repeated it, undoing 7 leaves the box loaded, because loaded still holds 4; undoing
            // 4 removes it.
            if (loaded.value(undone.box) == undone.sequence)
                loaded.remove(undone.box);
        }
    } else if (loads(scan.result) && !loaded.contains(scan.box)) {
        // The first scan that loads a box keeps it; a later one does not replace its sequence.
        loaded.insert(scan.box, scan.sequence);
    }
    lastSequence = std::max(lastSequence, scan.sequence);
    // The index is the position the scan is about to take, so this must come before push_back(),
    // which also moves the scan away.
    scanIndex.insert(scan.sequence, scans.size());
    scans.push_back(std::move(scan));
}

// Inserts under the next number and changes nothing in memory. False means the number was taken,
// and the caller must refresh before it tries again.
bool LoadingCheck::Private::store(const Judgement& j, const QString& text, qint64 undoes)
{
    CheckStatements::StoredScan s;
    s.check = id;
    s.sequence = lastSequence + 1;
    s.station = request.station;
    s.text = text;
    s.box = j.box;
    s.result = resultCode(j.result);
    s.detail = j.detail;
    s.kg = j.kg ? db::Value(*j.kg) : db::Value();
    // 0 stands for a scan that undoes nothing, and is stored as null.
    s.undoes = undoes ? db::Value(double(undoes)) : db::Value();
    db::Query q(connection);
    CheckStatements::insertScan(s).applyTo(q);
    try {
        q.execute();
    } catch (const db::Error& e) {
        if (!isUniqueViolation(e))
            throw;
        return false;
    }
    return true;
}

// Asks only for scans after lastSequence, so frequent calls stay cheap and no scan is applied
// twice. The check's own row is read as well, since another station may have finished it.
bool LoadingCheck::refresh()
{
    const qint64 before = d->lastSequence;
    const bool wasFinished = d->finished;
    db::Query q(d->connection);
    CheckStatements::scansAfter(d->id, d->lastSequence).applyTo(q);
    for (q.open(); !q.eof(); q.next())
        d->apply(scanOf(q));
    db::Query header(d->connection);
    CheckStatements::check(d->id).applyTo(header);
    header.open();
    d->finished = header.field(u"SITUACAO"_s).toString() == u"F"_s;
    d->ended = header.field(u"FIM"_s).toDateTime();
    d->reason = header.field(u"MOTIVO"_s).toString();
    return d->lastSequence != before || d->finished != wasFinished;
}

Scan LoadingCheck::scan(QByteArrayView raw)
{
    for (int attempt = 0; attempt < storeAttempts; ++attempt) {
        // Each attempt judges anew against what the others have stored. If two stations both try
        // number 12 with the same box, the loser reads 12, may now judge its box a repeat, and
        // stores it as 13.
        refresh();
        if (d->finished)
            throw CheckRefused(tr("A conferência do romaneio %1 já foi encerrada.")
                                   .arg(d->request.packingList));
        // Remembered before storing, because the refresh moves lastSequence on, possibly past this
        // scan if another station has stored one since.
        const qint64 sequence = d->lastSequence + 1;
        if (d->store(d->judge(raw), storedText(raw), 0)) {
            // The scan returned is the stored row, so its time and user are those of the database.
            refresh();
            return d->scans[d->scanIndex.value(sequence)];
        }
    }
    throw CheckRefused(tr("A leitura não pôde ser gravada: outras estações gravam ao mesmo tempo. "
                          "Leia a caixa de novo."));
}

std::optional<Scan> LoadingCheck::undoLast()
{
    for (int attempt = 0; attempt < storeAttempts; ++attempt) {
        refresh();
        if (d->finished)
            throw CheckRefused(tr("A conferência do romaneio %1 já foi encerrada.")
                                   .arg(d->request.packingList));
        // The loop runs to the end and keeps the last match. Undo records and scans already undone
        // are skipped, so repeated calls step back: with scans 5 and 6 of this station, first 6
        // goes, then 5.
        const Scan* last = nullptr;
        for (const Scan& s : d->scans) {
            if (s.station == d->request.station && s.result != Result::Undo && !s.undone)
                last = &s;
        }
        if (!last)
            return std::nullopt;
        const qint64 sequence = d->lastSequence + 1;
        // last points into the scans vector, so it is used up before refresh() can make the vector
        // grow. A failed attempt looks it up again.
        if (d->store(Judgement{Result::Undo, last->box, {}, std::nullopt}, {}, last->sequence)) {
            refresh();
            return d->scans[d->scanIndex.value(sequence)];
        }
    }
    throw CheckRefused(tr("A leitura não pôde ser gravada: outras estações gravam ao mesmo tempo. "
                          "Leia a caixa de novo."));
}

void LoadingCheck::finish(const QString& reason)
{
    // Brings in the other stations' latest scans first, so a box they have just loaded is not
    // counted as missing.
    refresh();
    if (d->finished)
        throw CheckRefused(
            tr("A conferência do romaneio %1 já foi encerrada.").arg(d->request.packingList));
    const qsizetype missingBoxes = qsizetype(missing().size());
    // A reason of blanks counts as none. What is stored is trimmed and cut to 400 characters.
    if (missingBoxes > 0 && reason.trimmed().isEmpty())
        throw CheckRefused(tr("Faltam %n caixa(s): informe o motivo para encerrar a conferência.",
                              nullptr, int(missingBoxes)));
    db::Query q(d->connection);
    CheckStatements::finish(d->id, reason.trimmed().left(400)).applyTo(q);
    q.execute();
    // Takes the closing time and the state from the database into this object.
    refresh();
}

qint64 LoadingCheck::id() const { return d->id; }
bool LoadingCheck::resumed() const { return d->resumed; }
QString LoadingCheck::startedBy() const { return d->startedBy; }
QString LoadingCheck::station() const { return d->request.station; }
QDateTime LoadingCheck::started() const { return d->started; }
QDateTime LoadingCheck::ended() const { return d->ended; }
QString LoadingCheck::reason() const { return d->reason; }
bool LoadingCheck::finished() const { return d->finished; }
const PackingListHeader& LoadingCheck::packingList() const { return d->header; }
const CheckSettings& LoadingCheck::settings() const { return d->request.settings; }
const std::vector<ExpectedBox>& LoadingCheck::expected() const { return d->expected; }
const std::vector<Scan>& LoadingCheck::scans() const { return d->scans; }

bool LoadingCheck::isScanned(const ExpectedBox& box) const
{
    return d->loaded.contains(box.box);
}

std::vector<ExpectedBox> LoadingCheck::missing() const
{
    std::vector<ExpectedBox> boxes;
    for (const ExpectedBox& b : d->expected) {
        if (!isScanned(b))
            boxes.push_back(b);
    }
    return boxes;
}

bool LoadingCheck::hasDiscrepancies() const
{
    // Comparing counts avoids building the list of missing boxes. It relies on loaded holding only
    // boxes of the packing list.
    if (d->loaded.size() != qsizetype(d->expected.size()))
        return true;
    // Needed even when every box is loaded: a repeated box or a foreign label still counts, unless
    // it was taken back.
    return std::any_of(d->scans.begin(), d->scans.end(), [](const Scan& s) {
        return !s.undone && s.result != Result::Ok && s.result != Result::Undo;
    });
}

} // namespace scan
