/*
 * Builds the loading check's window and carries a scan from its source to the clerk. Bytes from
 * the scan field, the catcher and the optional serial reader all end in takeScan(), which has the
 * check store them, then shows result, sound and flash, and refreshes the lists. A timer asks the
 * check for other stations' changes. The result, the list and the totals are drawn from check_,
 * lastScan_ and lastRaw_, so a language change can redraw them. createControls() must run before
 * the connections and the texts, which use its widgets.
 */
#include "scanwindow/ScanWindow.h"

#include "scanwindow/FeedbackSound.h"
#include "scanwindow/FlashOverlay.h"
#include "scanwindow/LabelText.h"
#include "scanwindow/ModalScanCatcher.h"
#include "scanwindow/ScanField.h"
#include "scanwindow/ScanKeys.h"
#include "scanwindow/SerialScanner.h"

#include "scan/LoadingCheck.h"

#include "db/Error.h"
#include "labels/LabelReader.h"
#include "session/Language.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace scanwindow {

using namespace Qt::StringLiterals;

namespace {

QLabel* label(QWidget* parent, const QString& name, int pointSize, bool bold)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    l->setWordWrap(true);
    // Without text interaction a label takes no focus, so a click on it leaves the keys with the
    // scan field.
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    // The scan field keeps the focus: a button is pressed by its key or a click.
    b->setFocusPolicy(Qt::NoFocus);
    // A dialog's buttons are auto-default otherwise, and the Enter that ends a scan could press
    // one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

QStringList ScanWindow::catalogNames()
{
    return {u"scanwindow"_s, u"scancheck"_s, u"labels"_s};
}

ScanWindow::ScanWindow(std::unique_ptr<scan::LoadingCheck> check, const StationSettings& settings,
                       QWidget* parent, std::unique_ptr<FeedbackSound> sound)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      check_(std::move(check)), settings_(settings),
      sound_(sound ? std::move(sound) : FeedbackSound::station()), poll_(new QTimer(this))
{
    for (const QString& catalog : catalogNames())
        session::Language::instance().addCatalog(catalog);
    setObjectName(u"F_ConferenciaCarga"_s);
    setSizeGripEnabled(true);
    createControls();
    flash_ = new FlashOverlay(this);
    catcher_ = new ModalScanCatcher(this, settings_.keyGapMs);
    // retranslateUi() leaves statusLabel_ alone, so the message about a serial port that did not
    // open is still there afterwards, unless a finished check replaces it below.
    connectScanners();
    retranslateUi();
    // A resumed check already holds scans. Starting at the newest of them keeps showChanges() from
    // announcing another station's old scans as news: with scans up to 57, only 58 and later
    // count.
    shownSequence_ = check_->scans().empty() ? 0 : check_->scans().back().sequence;
    fillList();
    fillTotals();
    if (check_->finished())
        showFinished();
    poll_->setInterval(PollMilliseconds);
    connect(poll_, &QTimer::timeout, this, &ScanWindow::poll);
    poll_->start();
    resize(1024, 768);
}

// Defined here, where scan::LoadingCheck is a complete type: the header only declares it, and
// unique_ptr must be able to delete it.
ScanWindow::~ScanWindow() = default;

void ScanWindow::createControls()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(10, 8, 10, 8);
    openingLabel_ = label(this, u"openingLabel"_s, 10, false);
    page->addWidget(openingLabel_);

    auto* scanRow = new QHBoxLayout;
    scanCaption_ = label(this, u"scanCaption"_s, 14, true);
    scanCaption_->setWordWrap(false);
    scanField_ = new ScanField(this);
    scanField_->setKeyGap(settings_.keyGapMs);
    QFont big = scanField_->font();
    big.setPointSize(16);
    scanField_->setFont(big);
    scanCaption_->setBuddy(scanField_);
    scanRow->addWidget(scanCaption_);
    scanRow->addWidget(scanField_, 1);
    page->addLayout(scanRow);

    resultPanel_ = new QWidget(this);
    resultPanel_->setObjectName(u"resultPanel"_s);
    // A plain child widget does not fill its own background; without this the colour showResult()
    // puts in the palette would not appear.
    resultPanel_->setAutoFillBackground(true);
    auto* result = new QVBoxLayout(resultPanel_);
    resultLabel_ = label(resultPanel_, u"resultLabel"_s, 28, true);
    detailLabel_ = label(resultPanel_, u"detailLabel"_s, 14, false);
    labelLine_ = label(resultPanel_, u"labelLine"_s, 11, false);
    labelLine_->setFont(QFont(u"Liberation Mono"_s, 11));
    result->addWidget(resultLabel_);
    result->addWidget(detailLabel_);
    result->addWidget(labelLine_);
    page->addWidget(resultPanel_);

    auto* filterRow = new QHBoxLayout;
    filterCaption_ = label(this, u"filterCaption"_s, 10, false);
    filterCaption_->setWordWrap(false);
    filterCombo_ = new QComboBox(this);
    filterCombo_->setObjectName(u"filterCombo"_s);
    filterCombo_->setFocusPolicy(Qt::NoFocus);
    statusLabel_ = label(this, u"statusLabel"_s, 10, false);
    filterRow->addWidget(filterCaption_);
    filterRow->addWidget(filterCombo_);
    filterRow->addWidget(statusLabel_, 1);
    page->addLayout(filterRow);

    boxList_ = new QTreeWidget(this);
    boxList_->setObjectName(u"boxList"_s);
    boxList_->setRootIsDecorated(false);
    boxList_->setFocusPolicy(Qt::NoFocus);
    boxList_->setUniformRowHeights(true);
    boxList_->setSelectionMode(QAbstractItemView::NoSelection);
    page->addWidget(boxList_, 3);

    totalsList_ = new QTreeWidget(this);
    totalsList_->setObjectName(u"totalsList"_s);
    totalsList_->setRootIsDecorated(false);
    totalsList_->setFocusPolicy(Qt::NoFocus);
    totalsList_->setSelectionMode(QAbstractItemView::NoSelection);
    totalsList_->setMaximumHeight(150);
    page->addWidget(totalsList_, 1);

    auto* buttons = new QHBoxLayout;
    undoButton_ = button(this, u"B_Desfazer"_s);
    finishButton_ = button(this, u"B_Encerrar"_s);
    printButton_ = button(this, u"B_Imprimir"_s);
    saveButton_ = button(this, u"B_Salvar"_s);
    closeButton_ = button(this, u"B_Fechar"_s);
    for (QPushButton* b : {undoButton_, finishButton_, printButton_, saveButton_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    page->addLayout(buttons);
}

void ScanWindow::retranslateUi()
{
    setWindowTitle(tr("Conferência de Carga - romaneio %1").arg(check_->packingList().packingList));
    scanCaption_->setText(tr("&Leitura:"));
    scanField_->setToolTip(tr("Leia a etiqueta da caixa, ou digite o número da caixa e tecle Enter"));
    filterCaption_->setText(tr("Mostrar (F6):"));
    // On the first run the combo is empty and its index -1, which becomes 0, the first entry.
    const int chosen = std::max(filterCombo_->currentIndex(), 0);
    {
        // clear(), addItems() and setCurrentIndex() may each signal a new index, and every signal
        // would rebuild the list through fillList(). With the signals blocked the list is built
        // once, at the end.
        const QSignalBlocker quiet(filterCombo_);
        filterCombo_->clear();
        // filter() casts the index to ScanWindow::Filter, so the entries must stay in the order of
        // that enum: index 2, "Lidas", is Filter::Scanned.
        filterCombo_->addItems({tr("Todas as caixas"), tr("Faltando"), tr("Lidas"), tr("Problemas")});
        filterCombo_->setCurrentIndex(chosen);
    }
    // In the order of the Column enum in ScanWindow_List.cpp, whose rows are filled by position.
    boxList_->setHeaderLabels({tr("Situação"), tr("Caixa"), tr("Pedido"), tr("Linha"), tr("Produto"),
                               tr("Peso (kg)"), tr("Leitura")});
    totalsList_->setHeaderLabels({tr("Pedido"), tr("Produto"), tr("Esperadas"), tr("Lidas"),
                                  tr("Faltando"), tr("Peso esperado (kg)"), tr("Peso lido (kg)")});
    undoButton_->setText(tr("&Desfazer última leitura"));
    undoButton_->setToolTip(tr("Desfaz a última leitura desta estação (Ctrl+Z)"));
    finishButton_->setText(tr("&Encerrar conferência"));
    printButton_->setText(tr("&Imprimir divergências"));
    saveButton_->setText(tr("Sal&var divergências"));
    closeButton_->setText(tr("&Fechar"));
    showOpening();
    // The last result stays on screen, in the new language.
    if (lastScan_)
        showScanText(*lastScan_, lastRaw_);
    else
        showResult(Feedback::Ok, tr("Pronto para ler"), tr("Leia a primeira caixa."), {});
    fillList();
    fillTotals();
}

void ScanWindow::showOpening()
{
    // Only the parts that are filled in are joined, so no comma is left over: plate ABC and seal
    // 12 without a driver give " - placa ABC, lacre 12", and with all three empty the opening text
    // stands alone.
    const scan::PackingListHeader& h = check_->packingList();
    QStringList truck;
    if (!h.plate.isEmpty())
        truck << tr("placa %1").arg(h.plate);
    if (!h.driver.isEmpty())
        truck << tr("motorista %1").arg(h.driver);
    if (!h.seal.isEmpty())
        truck << tr("lacre %1").arg(h.seal);
    openingLabel_->setText(check_->openingText() +
                           (truck.isEmpty() ? QString() : u" - "_s + truck.join(u", "_s)));
}

void ScanWindow::connectScanners()
{
    connect(scanField_, &ScanField::scanned, this, &ScanWindow::takeScan);
    connect(catcher_, &ModalScanCatcher::scanned, this, &ScanWindow::takeScan);
    connect(filterCombo_, &QComboBox::currentIndexChanged, this, &ScanWindow::fillList);
    connect(undoButton_, &QPushButton::clicked, this, &ScanWindow::undoLast);
    connect(finishButton_, &QPushButton::clicked, this, &ScanWindow::finishCheck);
    connect(printButton_, &QPushButton::clicked, this, &ScanWindow::printReport);
    connect(saveButton_, &QPushButton::clicked, this, &ScanWindow::saveReport);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    // The list's filter by a key: the focus stays in the scan field.
    auto* nextFilter = new QShortcut(QKeySequence(Qt::Key_F6), this);
    // Wraps past the last of the four entries: from index 3, (3 + 1) % 4 is 0. The changed index
    // then signals fillList().
    connect(nextFilter, &QShortcut::activated, this, [this] {
        filterCombo_->setCurrentIndex((filterCombo_->currentIndex() + 1) % filterCombo_->count());
    });
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &ScanWindow::undoLast);
    // With no serial port set, serial_ stays null and scans come as keys alone. The connections
    // every station needs must therefore stand above this return.
    if (settings_.serialPort.isEmpty())
        return;
    serial_ = new SerialScanner(this);
    connect(serial_, &SerialScanner::scanned, this, &ScanWindow::takeScan);
    connect(serial_, &SerialScanner::failed, this, &ScanWindow::showRefusal);
    // The signals are connected before the port opens. A non-empty answer is a message for the
    // status line, and the window goes on taking scans typed as keys.
    const QString refused = serial_->open(settings_.serialPort, settings_.serialBaud);
    if (!refused.isEmpty())
        statusLabel_->setText(refused);
}

// Each scan is stored before its result shows; a scan the check cannot store
// is said so at once, loudly, and the clerk scans the box again.
void ScanWindow::takeScan(const QByteArray& raw)
{
    try {
        // When scan() throws, neither showScan() nor showChanges() runs: lastScan_, the list and
        // the totals stay as they were, and the refusal is shown instead.
        const scan::Scan s = check_->scan(raw);
        // Raised before showChanges(), which looks for other stations' news only above this
        // number; max() keeps it from going back.
        shownSequence_ = std::max(shownSequence_, s.sequence);
        showScan(s, raw);
        showChanges();
    } catch (const scan::CheckRefused& e) {
        showRefusal(e.message());
    } catch (const db::Error& e) {
        showRefusal(tr("A leitura não foi gravada: %1").arg(e.message()));
    }
}

void ScanWindow::showScan(const scan::Scan& s, const QByteArray& raw)
{
    // Kept so that retranslateUi() can draw the result again through showScanText(), without the
    // sound and flash that belong to a fresh scan.
    lastScan_ = s;
    lastRaw_ = raw;
    showScanText(s, raw);
    sound_->play(feedbackOf(s.result));
    flash_->flash(colourOf(feedbackOf(s.result)));
}

void ScanWindow::showScanText(const scan::Scan& s, const QByteArray& raw)
{
    // Read again for display only; the judgement is already in s.result. An undo comes with empty
    // raw bytes and gets no label text.
    const labels::LabelReading reading = labels::LabelReader::read(raw, check_->settings().reader);
    // A refused reading is shown as it came, for the clerk to see what the
    // scanner read (a lost separator, another plant's label).
    const QString labelText = raw.isEmpty()  ? QString()
                              : reading.ok() ? readableLabel(*reading.label)
                                             : tr("Lido: %1").arg(shownScanText(raw));
    const QString headline = s.box.isEmpty()
                                 ? scan::LoadingCheck::resultName(s.result)
                                 : tr("%1 - caixa %2").arg(scan::LoadingCheck::resultName(s.result), s.box);
    showResult(feedbackOf(s.result), headline, check_->describe(s), labelText);
}

void ScanWindow::showRefusal(const QString& message)
{
    showResult(Feedback::Refused, tr("Leitura não gravada"), message, {});
    sound_->play(Feedback::Refused);
    flash_->flash(colourOf(Feedback::Refused));
}

void ScanWindow::showResult(Feedback feedback, const QString& headline, const QString& detail,
                            const QString& labelText)
{
    // The labels inherit the panel's palette, so the two colours set here reach all three. Text is
    // white except on a warning, where it is black.
    QPalette p = resultPanel_->palette();
    p.setColor(QPalette::Window, colourOf(feedback));
    p.setColor(QPalette::WindowText, feedback == Feedback::Warning ? Qt::black : Qt::white);
    resultPanel_->setPalette(p);
    resultLabel_->setText(headline);
    detailLabel_->setText(detail);
    labelLine_->setText(labelText);
    labelLine_->setVisible(!labelText.isEmpty());
}

// The other stations' scans, and a finish from another station, within a
// second. A failed look is shown and the next one tries again.
void ScanWindow::poll()
{
    // Redrawing only when refresh() returns true keeps the list from being cleared and refilled
    // twice a second.
    try {
        if (check_->refresh())
            showChanges();
    } catch (const db::Error& e) {
        statusLabel_->setText(tr("A conferência não pôde ser atualizada: %1").arg(e.message()));
    }
}

void ScanWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// Whatever has the focus, a scanner's key belongs to the scan field, and ESC
// (the separator of a scanner on an ABNT2 layout) never closes the window.
void ScanWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter, Tab and Backspace go to the field too. Left to QDialog, Enter could press a default
    // button and Escape would reject the dialog.
    if (scanKeyOf(*event).kind != ScanKey::Other || event->key() == Qt::Key_Escape) {
        // The focus moves first, so that the following keys go straight to the field. This key was
        // already delivered elsewhere and must be sent on by hand, or the scan would lack its
        // first character.
        scanField_->setFocus(Qt::OtherFocusReason);
        QCoreApplication::sendEvent(scanField_, event);
        return;
    }
    QDialog::keyPressEvent(event);
}

void ScanWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    scanField_->setFocus(Qt::OtherFocusReason);
}

} // namespace scanwindow
