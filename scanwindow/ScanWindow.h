#pragma once

#include "scanwindow/scanwindow_export.h"

#include "scanwindow/Feedback.h"
#include "scanwindow/FeedbackSound.h"
#include "scanwindow/StationSettings.h"

#include "scan/ScanResult.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace scan {
class LoadingCheck;
}

namespace scanwindow {

class FlashOverlay;
class ModalScanCatcher;
class ScanField;
class SerialScanner;

/// "Conferência de Carga": the loading check of one packing list at the
/// dock. The clerk scans each box as it goes onto the truck; each scan is
/// stored by the check before its result shows, in large type and colour,
/// with a flash of the whole window and a sound of its kind, so that it is
/// seen and heard from the truck. Below, every box the packing list shipped,
/// the missing ones first, and the totals by order and product. Nothing
/// needs the mouse: the scan field keeps the focus, and every action has its
/// key.
///
/// The window shows and forwards: the check (scan::LoadingCheck) reads,
/// judges and stores. A second station on the same packing list shows up
/// here within a second, by a look at the stored check every PollMilliseconds.
///
/// The window and its scan handling are in ScanWindow.cpp; the list and
/// totals in ScanWindow_List.cpp; undo, finish, print and save in
/// ScanWindow_Actions.cpp.
class SCANWINDOW_EXPORT ScanWindow : public QDialog
{
    Q_OBJECT

public:
    /// Shows \a check (opened or resumed by the caller; the window owns it).
    /// \a sound is the station's unless given.
    ScanWindow(std::unique_ptr<scan::LoadingCheck> check, const StationSettings& settings,
               QWidget* parent = nullptr, std::unique_ptr<FeedbackSound> sound = nullptr);
    ~ScanWindow() override;

    static constexpr int PollMilliseconds = 500;

    /// The catalogs the window's texts come from: its own, the check's and
    /// the label reader's.
    static QStringList catalogNames();

    /// Which rows the list shows.
    enum class Filter { All, Missing, Scanned, Problems };

    const scan::LoadingCheck& check() const { return *check_; }

    /// Stores, judges and acknowledges one scan, as the scanner sent it.
    void takeScan(const QByteArray& raw);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The window and its scans (ScanWindow.cpp).
    void createControls();
    void retranslateUi();
    void connectScanners();
    void showScan(const scan::Scan& scan, const QByteArray& raw);
    void showScanText(const scan::Scan& scan, const QByteArray& raw);
    void showRefusal(const QString& message);
    void showResult(Feedback feedback, const QString& headline, const QString& detail,
                    const QString& label);
    void poll();
    void showOpening();

    // The list and the totals (ScanWindow_List.cpp).
    void fillList();
    void fillTotals();
    Filter filter() const;
    void showChanges();

    // The clerk's actions (ScanWindow_Actions.cpp).
    void undoLast();
    void finishCheck();
    void printReport();
    void saveReport();
    void showFinished();
    /// The reason typed for finishing with \a missing boxes missing; empty when
    /// the clerk cancelled.
    QString askReason(int missing);

    std::unique_ptr<scan::LoadingCheck> check_;
    StationSettings settings_;
    std::unique_ptr<FeedbackSound> sound_;

    QLabel* openingLabel_;
    QLabel* scanCaption_;
    ScanField* scanField_;
    QWidget* resultPanel_;
    QLabel* resultLabel_;
    QLabel* detailLabel_;
    QLabel* labelLine_;
    QLabel* filterCaption_;
    QComboBox* filterCombo_;
    QTreeWidget* boxList_;
    QTreeWidget* totalsList_;
    QLabel* statusLabel_;
    QPushButton* undoButton_;
    QPushButton* finishButton_;
    QPushButton* printButton_;
    QPushButton* saveButton_;
    QPushButton* closeButton_;
    FlashOverlay* flash_;
    ModalScanCatcher* catcher_;
    SerialScanner* serial_ = nullptr;
    QTimer* poll_;
    /// The newest scan this window has shown, its own or another station's.
    qint64 shownSequence_ = 0;
    /// The station's last scan, shown until the next.
    std::optional<scan::Scan> lastScan_;
    QByteArray lastRaw_;
};

} // namespace scanwindow
