#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of the `expedicao` command: its exit code and what it printed.
struct CommandRun
{
    int code = -1;
    QString out;
    QString err;

    /// Runs `expedicao` with \a args in \a environment (the test's own when
    /// empty).
    static CommandRun of(const QStringList& args,
                         const QProcessEnvironment& environment = QProcessEnvironment())
    {
        QProcess p;
        if (!environment.isEmpty())
            p.setProcessEnvironment(environment);
        p.start(QString::fromUtf8(EXPEDICAO_COMMAND), args);
        if (!p.waitForFinished(300000))
            return {-1, {}, p.errorString()};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : 128 + p.exitCode(),
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
};
