#include "report/CompanyComboBox.h"

namespace report {

CompanyComboBox::CompanyComboBox(QWidget* parent) : QComboBox(parent) {}

CompanyComboBox::~CompanyComboBox() = default;

void CompanyComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // The list hides before it hands over the row clicked: tell it afterwards.
    QMetaObject::invokeMethod(this, &CompanyComboBox::closeUp, Qt::QueuedConnection);
}

} // namespace report
