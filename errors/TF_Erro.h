#pragma once

#include "errors/errors_export.h"

#include <QDialog>
#include <QString>

#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace errors {

/// The error window, and the handler of every failure that no code of the
/// module catches (forms::ExceptionHandler hands them to Translate once the
/// host has attached). The module does not word failures itself: the server
/// function zetra.pkg_erro.mensagem_erro turns the failure's text into the
/// ERP's own wording, which the window shows; the untranslated text stays
/// available to copy for support. A failure of an accounting-online posting
/// (its text holds "CTB_ONLINE") shows no message: the server records the
/// accounting inconsistencies and the window lists them instead.
///
/// Borderless, 479 x 208, white, centred; shown only modally, only by
/// Translate. Enter in the message closes it; Esc does nothing.
class ERRORS_EXPORT TF_Erro : public QDialog
{
    Q_OBJECT

public:
    /// The name of the error windows' translations (":/i18n/errors_es.qm", ...).
    static QString catalogName();
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    /// Shows failure \a E (only its text is read) and consumes it. When the
    /// wording cannot be had (the connection is gone, the function fails),
    /// the untranslated text is shown instead; failures of the accounting
    /// road itself are shown the same way. Nothing here calls the handler
    /// again, and nothing leaves it. \a Sender is not used.
    void Translate(QObject* Sender, std::exception_ptr E);

protected:
    /// "&OK" and Enter: closes the window.
    void SpeedButton1Click(QObject* Sender);
    /// Puts the shown and the technical message on the clipboard.
    void Copiarinformaestcnicas1Click(QObject* Sender);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QLabel* Image1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

private:
    /// The ordinary road: the server's wording of \a message, modally.
    void ShowMessage(const QString& message);
    /// The accounting-online road: record, list when there are rows, clear.
    void ShowInconsistencies();
    void retranslateUi();
    void setUpPictures();
    void setUpMessage();
    void setUpButton();
    void setUpMenu();

    /// The untranslated text of the last failure shown.
    QString sMensagemTecnica;
    bool centred_ = false;
};

/// The module's error window, from the module's load to LibExit; nullptr
/// outside that time.
ERRORS_EXPORT extern TF_Erro* F_Erro;

} // namespace errors
