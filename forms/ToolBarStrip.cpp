#include "forms/ToolBarStrip.h"

#include "forms/WindowStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace forms {

namespace {

constexpr int topSpacerHeight = 5;
constexpr int toolBarHeight = 30;
constexpr int bevelHeight = 3;
constexpr int buttonWidth = 65;
constexpr int buttonHeight = 26;

void paintWhite(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    widget->setPalette(palette);
}

} // namespace

ToolBarStrip::ToolBarStrip(QWidget* window)
    : QFrame(window), topSpacer_(new QWidget(this)), toolBar_(new QFrame(this)),
      buttons_(new QHBoxLayout(toolBar_)), bevel_(new QFrame(this))
{
    setObjectName(QStringLiteral("Panel_ToolBar"));
    setFixedHeight(Height);
    setFrameShape(QFrame::NoFrame);
    paintWhite(this);

    topSpacer_->setObjectName(QStringLiteral("Panel_TopToolBar"));
    paintWhite(topSpacer_);

    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    paintWhite(toolBar_);
    buttons_->setContentsMargins(0, 0, 0, 0);
    buttons_->setSpacing(0);
    buttons_->addStretch(1);

    bevel_->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel_->setFrameShape(QFrame::HLine);
    bevel_->setFrameShadow(QFrame::Sunken);

    setGeometry(0, 0, window->width(), Height);
    window->installEventFilter(this);
}

bool ToolBarStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        resize(parentWidget()->width(), Height);
    return false;
}

QWidget* ToolBarStrip::topSpacer() const
{
    return topSpacer_;
}

QFrame* ToolBarStrip::toolBar() const
{
    return toolBar_;
}

QFrame* ToolBarStrip::bevel() const
{
    return bevel_;
}

QWidget* ToolBarStrip::addSeparatorPanel()
{
    auto* panel = new QWidget(toolBar_);
    panel->setObjectName(QStringLiteral("Panel_Separator_1"));
    panel->setFixedSize(1, buttonHeight);
    paintWhite(panel);
    buttons_->insertWidget(buttons_->count() - 1, panel, 0, Qt::AlignTop);
    return panel;
}

QToolButton* ToolBarStrip::addButton(const QString& objectName)
{
    auto* button = new QToolButton(toolBar_);
    button->setObjectName(objectName);
    button->setFixedSize(buttonWidth, buttonHeight);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFont(WindowStyle::buttonFont());
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, WindowStyle::navy());
    button->setPalette(palette);
    buttons_->insertWidget(buttons_->count() - 1, button, 0, Qt::AlignTop);
    return button;
}

QFrame* ToolBarStrip::addDivider(const QString& objectName, int width)
{
    auto* divider = new QFrame(toolBar_);
    divider->setObjectName(objectName);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedSize(width, buttonHeight);
    buttons_->insertWidget(buttons_->count() - 1, divider, 0, Qt::AlignTop);
    return divider;
}

void ToolBarStrip::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Laid out like the ERP's panel: the bevel overlaps the toolbar's last
    // pixel row.
    topSpacer_->setGeometry(0, 0, width(), topSpacerHeight);
    toolBar_->setGeometry(0, topSpacerHeight, width(), toolBarHeight);
    bevel_->setGeometry(0, Height - bevelHeight, width(), bevelHeight);
}

} // namespace forms
