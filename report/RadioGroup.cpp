#include "report/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace report {

using namespace Qt::StringLiterals;

RadioGroup::RadioGroup(const QString& name, int items, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this))
{
    setObjectName(name);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    for (int i = 0; i < items; ++i) {
        auto* button = new QRadioButton(this);
        button->setObjectName(u"%1_%2"_s.arg(name).arg(i));
        buttons_->addButton(button, i);
        layout->addWidget(button);
    }
    layout->addStretch();
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            Q_EMIT changed(id);
    });
    connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

RadioGroup::~RadioGroup() = default;

int RadioGroup::itemIndex() const
{
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* button = buttons_->button(index))
        button->setChecked(true);
}

void RadioGroup::setItemText(int index, const QString& text)
{
    if (QAbstractButton* button = buttons_->button(index))
        button->setText(text);
}

} // namespace report
