#include "forms/MessageDialog.h"

#include <QAbstractButton>

namespace forms {

namespace {

QMessageBox::Icon iconOf(MessageDialog::Kind kind)
{
    switch (kind) {
    case MessageDialog::Kind::Warning:
        return QMessageBox::Warning;
    case MessageDialog::Kind::Error:
        return QMessageBox::Critical;
    case MessageDialog::Kind::Information:
        return QMessageBox::Information;
    case MessageDialog::Kind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QMessageBox::StandardButton MessageDialog::show(QWidget* parent, Kind kind, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                const QString& caption)
{
    const auto box = create(parent, kind, text, buttons, caption);
    box->exec();
    return box->standardButton(box->clickedButton());
}

std::unique_ptr<QMessageBox> MessageDialog::create(QWidget* parent, Kind kind, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   const QString& caption)
{
    auto box = std::make_unique<QMessageBox>(
        iconOf(kind), caption.isEmpty() ? MessageDialog::caption(kind) : caption, text, buttons,
        parent);
    for (QAbstractButton* button : box->buttons()) {
        const QString translated = buttonText(box->standardButton(button));
        if (!translated.isEmpty())
            button->setText(translated);
    }
    return box;
}

QString MessageDialog::caption(Kind kind)
{
    // The captions of the ERP's message boxes are the same in Portuguese and
    // English.
    switch (kind) {
    case Kind::Warning:
        return tr("Warning");
    case Kind::Error:
        return tr("Error");
    case Kind::Information:
        return tr("Information");
    case Kind::Confirmation:
        return tr("Confirm");
    }
    return {};
}

QString MessageDialog::buttonText(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return tr("&Yes");
    case QMessageBox::No:
        return tr("&No");
    case QMessageBox::Ok:
        return tr("OK");
    case QMessageBox::Cancel:
        return tr("Cancel");
    case QMessageBox::Abort:
        return tr("&Abort");
    case QMessageBox::Retry:
        return tr("&Retry");
    case QMessageBox::Ignore:
        return tr("&Ignore");
    case QMessageBox::NoToAll:
        return tr("N&o to All");
    case QMessageBox::YesToAll:
        return tr("Yes to &All");
    case QMessageBox::Help:
        return tr("&Help");
    default:
        return {};
    }
}

} // namespace forms
