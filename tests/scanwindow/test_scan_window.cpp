// The loading-dock window driven as a scanner drives it, on a generated
// plant: every box of a packing list scanned as key bursts (each way of
// sending the group separator, each way of ending a scan), a box number
// typed by hand, the doubled, foreign and garbage scans, a burst while a
// message is open, two stations on one packing list, the totals against the
// analytic report, and the window in three languages.
#include "tests/controls/GuiTestEnvironment.h"
#include "tests/forms/ModalScript.h"
#include "tests/scan/ScanPlant.h"

#include "scanwindow/FeedbackSound.h"
#include "scanwindow/FlashOverlay.h"
#include "scanwindow/LabelText.h"
#include "scanwindow/ScanField.h"
#include "scanwindow/ScanKeys.h"
#include "scanwindow/ScanWindow.h"

#include "db/NativeStatement.h"
#include "db/Query.h"
#include "labels/LabelReader.h"
#include "reportrun/ShippingCheckRun.h"
#include "scan/BoxLabels.h"
#include "scan/LoadingCheck.h"
#include "session/Language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>

#include <array>
#include <pty.h>
#include <unistd.h>
#include <functional>

using namespace Qt::StringLiterals;
using scan::Result;
using scanwindow::Feedback;
using scanwindow::ScanWindow;

namespace {

using Sounds = std::array<int, 3>;

// The station's sound, counted instead of heard.
class CountingSound : public scanwindow::FeedbackSound
{
public:
    explicit CountingSound(Sounds& counts) : counts_(counts) {}
    void play(Feedback feedback) override { ++counts_[std::size_t(feedback)]; }

private:
    Sounds& counts_;
};

// How a scanner sends the group separator.
enum class Separator { CtrlBracket, Escape, Byte };
// How a scan ends: the scanner's suffix, or none (a pause ends it).
enum class End { Return, Tab, Enter, Pause };

bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 5000)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// One character as a US keyboard's key sends it; Qt's key codes of printable
// ASCII are their codes, of letters the capitals'.
void typeChar(QWidget* target, char c)
{
    const Qt::Key key = Qt::Key(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    QTest::sendKeyEvent(QTest::Click, target, key, QString(QLatin1Char(c)),
                        c >= 'A' && c <= 'Z' ? Qt::ShiftModifier : Qt::NoModifier);
}

// Types \a text into \a target as a keyboard-wedge scanner does: one key
// event per character, no pause.
void typeScan(QWidget* target, const QByteArray& text, Separator separator, End end = End::Return)
{
    for (const char c : text) {
        if (c != '\x1d') {
            typeChar(target, c);
            continue;
        }
        switch (separator) {
        case Separator::CtrlBracket:
            QTest::keyClick(target, Qt::Key_BracketRight, Qt::ControlModifier);
            break;
        case Separator::Escape:
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        case Separator::Byte:
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(QChar(0x1d)),
                                Qt::NoModifier);
            break;
        }
    }
    const Qt::Key ends[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Enter};
    if (end != End::Pause)
        QTest::keyClick(target, ends[int(end)]);
}

// One loading station: its session, its window, its sounds and flashes.
struct Station
{
    std::unique_ptr<db::Connection> connection;
    Sounds sounds{};
    std::unique_ptr<ScanWindow> window;
    std::unique_ptr<QSignalSpy> flashes;

    scanwindow::ScanField* field() const { return window->findChild<scanwindow::ScanField*>(); }
    QString text(const char* name) const
    {
        return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    const scan::LoadingCheck& check() const { return window->check(); }
    int heard() const { return sounds[0] + sounds[1] + sounds[2]; }
    QPushButton* button(const char* name) const
    {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QTreeWidget* list(const char* name) const
    {
        return window->findChild<QTreeWidget*>(QString::fromLatin1(name));
    }
};

class ScanWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        session::Language::instance().setActive(session::Language::Portuguese);
        plant = new ScanPlant(8000);
        auto c = plant->open();
        // Packing lists of company 1 whose every box the plant labelled: one
        // for each test, so that no test resumes another's check.
        db::NativeStatement lists(*c, u"SELECT SEQUENCIAL_ROMANEIO FROM \"ZETRA_VEN.ROMANEIO\" "
                                      u"WHERE CODIGO_EMPRESA = 1 ORDER BY 1"_s);
        while (lists.next() && packingLists.size() < 8) {
            const qint64 n = lists.value(0).toInt();
            auto l = scan::BoxLabels::read(*c, 1.0, n);
            const bool usable = l.size() >= 6 && l.size() <= 130 &&
                                std::all_of(l.begin(), l.end(), [](const scan::BoxLabel& b) {
                                    return !b.elementString.isEmpty();
                                });
            if (usable) {
                packingLists.push_back(n);
                labelsOf.push_back(std::move(l));
            }
        }
        ASSERT_GE(packingLists.size(), 7u);
    }
    static void TearDownTestSuite() { delete plant; }

    static std::unique_ptr<Station> open(std::size_t list, const QString& name = u"DOCA-1"_s,
                                         const scanwindow::StationSettings& settings = {})
    {
        auto s = std::make_unique<Station>();
        s->connection = plant->open();
        scan::CheckRequest r;
        r.company = 1.0;
        r.packingList = packingLists.at(list);
        r.station = name;
        r.today = QDate(2024, 6, 28);
        s->window = std::make_unique<ScanWindow>(scan::LoadingCheck::open(*s->connection, r), settings,
                                                 nullptr, std::make_unique<CountingSound>(s->sounds));
        s->flashes = std::make_unique<QSignalSpy>(s->window->findChild<scanwindow::FlashOverlay*>(),
                                                  &scanwindow::FlashOverlay::flashed);
        showActive(*s->window);
        return s;
    }

    static QByteArray label(std::size_t list, std::size_t box)
    {
        return labelsOf.at(list).at(box).elementString.toLatin1();
    }

    static inline ScanPlant* plant = nullptr;
    static inline std::vector<qint64> packingLists;
    static inline std::vector<std::vector<scan::BoxLabel>> labelsOf;
};

// The totals row of the whole packing list: expected, scanned, missing, kg.
QStringList wholeTotals(const Station& s)
{
    QTreeWidget* totals = s.list("totalsList");
    QTreeWidgetItem* all = totals->topLevelItem(totals->topLevelItemCount() - 1);
    return {all->text(2), all->text(3), all->text(4), all->text(5), all->text(6)};
}

TEST_F(ScanWindowTest, EveryBoxScannedAsKeyBurstsShowsOkOnceEach)
{
    auto s = open(0);
    const std::size_t n = labelsOf[0].size();
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        const Separator separator = Separator(i % 3);
        const End end = End(i % 4);
        typeScan(s->field(), "]C1" + label(0, i), separator, end);
        ASSERT_TRUE(waitFor([&] { return s->check().scans().size() == i + 1; }));
        const scan::Scan& stored = s->check().scans().back();
        EXPECT_EQ(stored.result, Result::Ok) << s->check().describe(stored).toStdString();
        EXPECT_EQ(stored.box, labelsOf[0][i].box.box);
        EXPECT_EQ(s->sounds, (Sounds{int(i) + 1, 0, 0}));
        EXPECT_EQ(s->flashes->count(), int(i) + 1);
        EXPECT_TRUE(s->text("resultLabel").startsWith(u"OK - caixa "_s + stored.box));
        // The label as the clerk reads it: weight in kg, the box's serial.
        EXPECT_TRUE(s->text("labelLine").startsWith(u"(01) "_s));
        EXPECT_TRUE(s->text("labelLine").contains(u" kg (11) "_s)) << s->text("labelLine").toStdString();
        EXPECT_TRUE(s->text("labelLine").endsWith(u"(21) "_s + labelsOf[0][i].number));
        EXPECT_TRUE(s->field()->text().isEmpty());
    }
    EXPECT_TRUE(s->field()->hasFocus());
    const scan::CheckTotals t = s->check().totals();
    EXPECT_EQ(t.all.missing(), 0);
    EXPECT_EQ(wholeTotals(*s).mid(0, 3),
              (QStringList{QString::number(n), QString::number(n), u"0"_s}));
    // Every row of the list is a box on the truck; none is missing.
    s->window->findChild<QComboBox*>(u"filterCombo"_s)->setCurrentIndex(1);
    EXPECT_EQ(s->list("boxList")->topLevelItemCount(), 0);
}

TEST_F(ScanWindowTest, TotalsAreTheAnalyticReportsForThePackingList)
{
    auto s = open(1);
    typeScan(s->field(), label(1, 0), Separator::CtrlBracket);
    typeScan(s->field(), label(1, 1), Separator::Escape);
    ASSERT_TRUE(waitFor([&] { return s->check().scans().size() == 2; }));

    auto c = plant->open();
    report::ShippingCheckRun run(*c);
    report::ReportRequest request;
    request.company = 1.0;
    request.packingList = {true, packingLists[1]};
    ASSERT_FALSE(run.prepare(request).has_value());
    QSet<QString> boxes;
    double kg = 0;
    for (db::Query& rows = run.rows(); !rows.eof(); rows.next()) {
        boxes.insert(rows.field(u"CAIXA"_s).toString());
        kg += rows.field(u"PESO"_s).toDouble();
    }
    const QStringList totals = wholeTotals(*s);
    EXPECT_EQ(totals[0], QString::number(boxes.size()));
    EXPECT_EQ(totals[1], u"2"_s);
    EXPECT_EQ(totals[2], QString::number(boxes.size() - 2));
    EXPECT_EQ(totals[3], QLocale().toString(kg, 'f', 3));
}

TEST_F(ScanWindowTest, DoubledForeignAndGarbageScansEachShowAndSoundTheirResult)
{
    auto s = open(2);
    // A gloved click on the list or a button loses no scan: the field keeps
    // the focus, and the burst that follows lands in it.
    QTest::mouseClick(s->list("boxList")->viewport(), Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseClick(s->window->findChild<QComboBox*>(u"filterCombo"_s), Qt::LeftButton);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return s->field()->hasFocus(); }));
    typeScan(QApplication::focusWidget(), label(2, 0), Separator::Byte);
    ASSERT_TRUE(waitFor([&] { return s->check().scans().size() == 1; }));
    struct Case
    {
        QByteArray scan;
        Result result;
        Feedback feedback;
    };
    const Case cases[] = {
        {"]C1" + label(2, 0), Result::Doubled, Feedback::Warning},
        {label(3, 0), Result::OtherList, Feedback::Refused},
        {"NAO E ETIQUETA", Result::Unreadable, Feedback::Refused},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.scan.toStdString());
        const Sounds before = s->sounds;
        const int flashes = s->flashes->count();
        const std::size_t scans = s->check().scans().size();
        typeScan(s->field(), k.scan, Separator::CtrlBracket);
        ASSERT_TRUE(waitFor([&] { return s->check().scans().size() == scans + 1; }));
        EXPECT_EQ(s->check().scans().back().result, k.result);
        Sounds expected = before;
        ++expected[std::size_t(k.feedback)];
        EXPECT_EQ(s->sounds, expected);
        EXPECT_EQ(s->flashes->count(), flashes + 1);
        EXPECT_TRUE(s->text("resultLabel").startsWith(scan::LoadingCheck::resultName(k.result)));
    }
    // The three scans that loaded nothing are the problems; one box is on.
    auto* filter = s->window->findChild<QComboBox*>(u"filterCombo"_s);
    filter->setCurrentIndex(int(ScanWindow::Filter::Scanned));
    QTest::keyClick(s->field(), Qt::Key_F6); // the next filter, the focus kept
    EXPECT_EQ(filter->currentIndex(), int(ScanWindow::Filter::Problems));
    EXPECT_TRUE(s->field()->hasFocus());
    EXPECT_EQ(s->list("boxList")->topLevelItemCount(), 3);
    filter->setCurrentIndex(int(ScanWindow::Filter::Scanned));
    EXPECT_EQ(s->list("boxList")->topLevelItemCount(), 1);
    filter->setCurrentIndex(int(ScanWindow::Filter::All));
    // The missing boxes come first.
    EXPECT_EQ(s->list("boxList")->topLevelItem(0)->text(0), ScanWindow::tr("Falta"));
}

TEST_F(ScanWindowTest, BoxNumberTypedByHandWaitsForEnter)
{
    auto s = open(5);
    qint64 now = 0;
    s->field()->setClock([&now] { return now += 300; }); // a person, not a scanner
    const QString number = labelsOf[5][0].number;
    for (const char c : number.toLatin1().left(5) + '9')
        typeChar(s->field(), c);
    QTest::keyClick(s->field(), Qt::Key_Backspace);
    for (const char c : number.toLatin1().mid(5))
        typeChar(s->field(), c);
    QTest::qWait(3 * s->field()->keyGap());
    EXPECT_TRUE(s->check().scans().empty());
    EXPECT_EQ(s->field()->pending(), number.toLatin1());
    QTest::keyClick(s->field(), Qt::Key_Return);
    ASSERT_EQ(s->check().scans().size(), 1u);
    EXPECT_EQ(s->check().scans().back().result, Result::Ok);
    EXPECT_EQ(s->sounds, (Sounds{1, 0, 0}));
}

TEST_F(ScanWindowTest, BurstWhileAMessageIsOpenIsStoredAndAnswersNothing)
{
    auto s = open(4);
    bool messageStayed = false;
    bool reasonStayedEmpty = false;
    // Finishing with boxes missing asks for the reason; an empty one is
    // refused with a message. Over each, the clerk scans the next box.
    ModalScript script;
    script
        .then([](QWidget* reason) {
            QTest::keyClick(reason->findChild<QLineEdit*>(), Qt::Key_Return);
        })
        .then([&](QWidget* message) {
            auto* box = qobject_cast<QMessageBox*>(message);
            ASSERT_TRUE(box);
            typeScan(box->focusWidget() ? box->focusWidget() : box, "]C1" + label(4, 0),
                     Separator::CtrlBracket);
            messageStayed = box->isVisible() && s->check().scans().size() == 1;
            // One Return by hand answers the message.
            QTest::keyClick(box, Qt::Key_Return);
        })
        .then([&](QWidget* window) {
            auto* reason = qobject_cast<QInputDialog*>(window);
            ASSERT_TRUE(reason);
            typeScan(reason->findChild<QLineEdit*>(), label(4, 1), Separator::Escape);
            reasonStayedEmpty = reason->isVisible() && reason->textValue().isEmpty() &&
                                s->check().scans().size() == 2;
            reason->reject();
        });
    s->button("B_Encerrar")->click();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_TRUE(messageStayed);
    EXPECT_TRUE(reasonStayedEmpty);
    EXPECT_FALSE(s->check().finished());
    ASSERT_EQ(s->check().scans().size(), 2u);
    for (const scan::Scan& stored : s->check().scans())
        EXPECT_EQ(stored.result, Result::Ok);
    EXPECT_EQ(s->sounds, (Sounds{2, 0, 0}));
}

TEST_F(ScanWindowTest, SecondStationSeesTheOtherStationsScansUndoAndFinish)
{
    auto a = open(6, u"DOCA-1"_s);
    auto b = open(6, u"DOCA-2"_s);
    const QString box = labelsOf[6][0].box.box;
    const auto scannedThere = [&](const Station& s) {
        return std::any_of(s.check().expected().begin(), s.check().expected().end(),
                           [&](const scan::ExpectedBox& e) { return e.box == box && s.check().isScanned(e); });
    };
    showActive(*a->window);
    typeScan(a->field(), label(6, 0), Separator::CtrlBracket);
    ASSERT_TRUE(waitFor([&] { return scannedThere(*b) && wholeTotals(*b)[1] == u"1"_s; }));
    EXPECT_TRUE(b->text("statusLabel").startsWith(u"Estação DOCA-1: "_s));
    EXPECT_EQ(b->heard(), 0); // a station sounds its own scans only

    // An undo takes back the station's own last scan only, and is stored.
    showActive(*b->window);
    QTest::keyClick(b->field(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(b->check().scans().size(), 1u);
    EXPECT_EQ(b->sounds, (Sounds{0, 1, 0}));
    showActive(*a->window);
    QTest::keyClick(a->field(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(a->check().scans().size(), 2u);
    EXPECT_EQ(a->check().scans().back().result, Result::Undo);
    ASSERT_TRUE(waitFor([&] { return !scannedThere(*b); }));

    // A third look at the packing list resumes the same check.
    auto again = open(6, u"DOCA-3"_s);
    EXPECT_TRUE(again->check().resumed());
    EXPECT_EQ(again->check().id(), a->check().id());
    again.reset();

    // Finished at one station with its reason, the other stops taking scans.
    ModalScript script;
    script.then([](QWidget* reason) {
        // Typed at a person's pace: faster, it would be taken for a scan.
        qobject_cast<QInputDialog*>(reason)->setTextValue(u"Caminhão cheio"_s);
        QTest::keyClick(reason->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    showActive(*a->window);
    QTest::keyClick(a->field(), Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(waitFor([&] { return a->check().finished(); }));
    EXPECT_EQ(a->check().reason(), u"Caminhão cheio"_s);
    ASSERT_TRUE(waitFor([&] { return !b->field()->isEnabled(); }));
    EXPECT_TRUE(b->text("statusLabel").contains(u"Caminhão cheio"_s));

    // The discrepancy report saved from the other station, Alt+V. The same
    // script answers its file dialog: a second script alive beside the first,
    // whose steps are spent, would race it for the dialog and close it.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"divergencias.pdf"_s);
    script.then([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_TRUE(files);
        // The name goes into the name field as a clerk types it there:
        // selectFile() leaves alone a name field that has the focus, as it
        // has once the dialog is active.
        auto* name = files->findChild<QLineEdit*>(u"fileNameEdit"_s);
        ASSERT_TRUE(name);
        name->setText(pdf);
        QMetaObject::invokeMethod(files, "accept");
    });
    showActive(*b->window);
    QTest::keyClick(b->field(), Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(waitFor([&] { return script.finished() && QFile::exists(pdf); }));
    EXPECT_EQ(script.unexpected(), 0);
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.read(5), "%PDF-");
    EXPECT_TRUE(b->text("statusLabel").endsWith(pdf));
}

// A scanner in USB-COM mode, here the far end of a pseudo-terminal: each
// line is a scan, whether the lines come one by one or several at once.
TEST_F(ScanWindowTest, SerialScannerLinesAreScans)
{
    int scanner = -1;
    int port = -1;
    char name[128] = {};
    ASSERT_EQ(openpty(&scanner, &port, name, nullptr, nullptr), 0);
    scanwindow::StationSettings settings;
    settings.serialPort = QString::fromLatin1(name);
    auto s = open(5, u"DOCA-SERIAL"_s, settings);
    const std::size_t before = s->check().scans().size();
    const QByteArray lines = "]C1" + label(5, 1) + "\r\n" + label(5, 2) + "\n" + label(5, 1) + "\r";
    ASSERT_EQ(::write(scanner, lines.constData(), std::size_t(lines.size())), lines.size());
    ASSERT_TRUE(waitFor([&] { return s->check().scans().size() == before + 3; }));
    const auto& scans = s->check().scans();
    EXPECT_EQ(scans[before].result, Result::Ok);
    EXPECT_EQ(scans[before + 1].result, Result::Ok);
    EXPECT_EQ(scans[before + 2].result, Result::Doubled);
    EXPECT_EQ(s->sounds, (Sounds{2, 1, 0}));
    s.reset();
    ::close(port);
    ::close(scanner);
}

TEST_F(ScanWindowTest, WindowSpeaksEachLanguageAtTheDockSize)
{
    auto s = open(3);
    typeScan(s->field(), label(3, 1), Separator::CtrlBracket);
    typeScan(s->field(), "GARBAGE-SCAN", Separator::CtrlBracket);
    ASSERT_TRUE(waitFor([&] { return s->check().scans().size() == 2; }));
    struct Language
    {
        int id;
        QString title;
        QString finish;
    };
    const Language languages[] = {
        {1, u"Conferência de Carga - romaneio %1"_s, u"&Encerrar conferência"_s},
        {2, u"Control de carga - romaneo %1"_s, u"&Finalizar control"_s},
        {3, u"Loading check - packing list %1"_s, u"&Finish check"_s},
    };
    const QString folder = qEnvironmentVariable("EXPEDICAO_SCREENSHOT_DIR");
    for (const Language& l : languages) {
        SCOPED_TRACE(l.id);
        session::Language::instance().setActive(l.id);
        s->window->resize(1024, 768);
        QCoreApplication::processEvents();
        s->window->layout()->activate();
        EXPECT_EQ(s->window->windowTitle(), l.title.arg(packingLists[3]));
        EXPECT_EQ(s->button("B_Encerrar")->text(), l.finish);
        QMap<QChar, QString> mnemonics;
        for (QWidget* w : s->window->findChildren<QWidget*>()) {
            QString text;
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                text = b->text();
            else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                text = label->text();
            EXPECT_LE(w->isVisible() && qobject_cast<QPushButton*>(w) ? w->sizeHint().width() : 0,
                      w->width())
                << text.toStdString();
            const qsizetype amp = text.indexOf(u'&');
            if (amp < 0)
                continue;
            const QChar key = text.at(amp + 1).toLower();
            EXPECT_FALSE(mnemonics.contains(key)) << text.toStdString() << " and "
                                                  << mnemonics.value(key).toStdString();
            mnemonics.insert(key, text);
        }
        EXPECT_FALSE(s->window->findChild<QLabel*>(u"resultLabel"_s)->text().isEmpty());
        EXPECT_EQ(s->text("labelLine"), ScanWindow::tr("Lido: %1").arg(u"GARBAGE-SCAN"_s));
        ASSERT_TRUE(waitFor([&] { return !s->window->findChild<scanwindow::FlashOverlay*>()->isVisible(); }));
        if (!folder.isEmpty())
            s->window->grab().save(QDir(folder).filePath(u"scan_window_%1.png"_s.arg(l.id)));
    }
    session::Language::instance().setActive(session::Language::Portuguese);
}

// Widget-free: what each key a scanner sends means, and a label as the
// clerk reads it.
TEST(ScanKeys, EveryWayOfSendingTheSeparatorIsTheSeparator)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        scanwindow::ScanKey::Kind kind;
        char byte;
    };
    const Case cases[] = {
        {Qt::Key_BracketRight, Qt::ControlModifier, QString(QChar(0x1d)), scanwindow::ScanKey::Byte, '\x1d'},
        {Qt::Key_BracketRight, Qt::ControlModifier, {}, scanwindow::ScanKey::Byte, '\x1d'},
        {Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b)), scanwindow::ScanKey::Byte, '\x1d'},
        {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x1d)), scanwindow::ScanKey::Byte, '\x1d'},
        {Qt::Key_BracketRight, Qt::NoModifier, u"]"_s, scanwindow::ScanKey::Byte, ']'},
        {Qt::Key_C, Qt::ShiftModifier, u"C"_s, scanwindow::ScanKey::Byte, 'C'},
        {Qt::Key_Return, Qt::NoModifier, u"\r"_s, scanwindow::ScanKey::End, 0},
        {Qt::Key_Tab, Qt::NoModifier, u"\t"_s, scanwindow::ScanKey::End, 0},
        {Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1a)), scanwindow::ScanKey::Other, 0},
        {Qt::Key_E, Qt::AltModifier, u"e"_s, scanwindow::ScanKey::Other, 0},
        {Qt::Key_unknown, Qt::NoModifier, u"€"_s, scanwindow::ScanKey::Other, 0},
    };
    for (const Case& k : cases) {
        const QKeyEvent event(QEvent::KeyPress, k.key, k.modifiers, k.text);
        const scanwindow::ScanKey key = scanwindow::scanKeyOf(event);
        EXPECT_EQ(key.kind, k.kind) << k.key;
        EXPECT_EQ(key.byte, k.byte) << k.key;
    }
}

TEST(LabelText, LabelReadsWithWeightsAndDates)
{
    const auto reading = labels::LabelReader::read("]C1" "0197891234567898" "3103021157" "11240622"
                                                   "17240721" "10L0815\x1d" "2124062200002854007");
    ASSERT_TRUE(reading.ok()) << labels::LabelReader::refusalText(reading).toStdString();
    EXPECT_EQ(scanwindow::readableLabel(*reading.label, QLocale(QLocale::Portuguese, QLocale::Brazil)),
              u"(01) 97891234567898 (3103) 21,157 kg (11) 22/06/24 (17) 21/07/24 (10) L0815 "
              u"(21) 24062200002854007"_s);
}

} // namespace
