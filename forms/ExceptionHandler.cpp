/*
 * Receives failures as exception_ptr and learns their type by rethrowing them. handle() drops a
 * SilentAbort and passes the rest to the installed handler or, while that is empty, to a message
 * box.
 */
#include "forms/ExceptionHandler.h"

#include "forms/SilentAbort.h"

#include <QApplication>
#include <QMessageBox>
#include <QtGlobal>

namespace forms {

namespace {

ExceptionHandler::Handler& installed()
{
    // Created on first use, so install() may run even during the static initialisation of other
    // code.
    static ExceptionHandler::Handler handler;
    return handler;
}

QString describe(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown failure");
    }
}

void showInMessageBox(std::exception_ptr failure)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          describe(failure));
}

} // namespace

unsigned& ExceptionHandler::failureCount()
{
    static unsigned count = 0;
    return count;
}

ExceptionHandler::Handler ExceptionHandler::install(Handler handler)
{
    return std::exchange(installed(), std::move(handler));
}

void ExceptionHandler::handle(std::exception_ptr failure)
{
    if (!failure)
        return;
    try {
        std::rethrow_exception(failure);
    } catch (const SilentAbort&) {
        return;
    } catch (...) {
    }
    // The handler or the message box may throw too; catching it here keeps it from leaving run()'s
    // catch block and unwinding Qt's event delivery.
    try {
        if (installed())
            installed()(failure);
        else
            showInMessageBox(failure);
    } catch (...) {
        qWarning("A failure could not be shown: %s",
                 qUtf8Printable(describe(std::current_exception())));
    }
}

} // namespace forms
