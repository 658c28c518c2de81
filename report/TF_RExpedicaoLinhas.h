#pragma once

#include "report/report_export.h"

#include "report/TCF_RExpedicaoLinhas.h"

#include <QPointer>

#include <memory>

class QLineEdit;

namespace db {
class Query;
}

namespace report {

/// "Linhas de Produtos": the modal window in which the clerk marks product
/// lines for the report window's product-line filter. Every line of every
/// company is listed by description; "&Ok" writes the codes of the marked
/// lines, in list order and joined by ",", into the report window's `sEdit1`
/// and closes; "&Sair" and Esc close without touching it. The lines whose
/// codes `sEdit1` holds show marked when the window opens; a click or Space
/// marks or unmarks one line and keeps the others.
class REPORT_EXPORT TF_RExpedicaoLinhas : public TCF_RExpedicaoLinhas
{
    Q_OBJECT

public:
    /// \a owner is the report window that opens the picker and owns it;
    /// \a sEdit1 is that window's product-line edit, written on "&Ok".
    TF_RExpedicaoLinhas(QWidget* owner, QLineEdit* sEdit1);
    ~TF_RExpedicaoLinhas() override;

    /// The query of the lines (`Q_Linhas`), open while the window shows.
    db::Query& Q_Linhas();

protected:
    /// Reopens Q_Linhas, with the lines of the field marked.
    void FormShow(QObject* Sender) override;
    /// Marks every line.
    void SpeedButton1Click(QObject* Sender);
    /// Writes the marked lines' codes into the report window and closes.
    void SpeedButton2Click(QObject* Sender);

private:
    void markLinesOfField();
    int codeColumn() const;

    struct Private;
    std::unique_ptr<Private> const d;
    QPointer<QLineEdit> sEdit1_;
};

/// The picker now open, held for the module while it shows; null otherwise.
REPORT_EXPORT TF_RExpedicaoLinhas* F_RExpedicaoLinhas();

} // namespace report
