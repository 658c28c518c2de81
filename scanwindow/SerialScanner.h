#pragma once

#include "scanwindow/scanwindow_export.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>

class QSerialPort;

namespace scanwindow {

/// A scanner in USB-COM mode: it sends each label as a line on a serial
/// port, the group separator as the byte 0x1D, ended by CR, LF or both.
class SCANWINDOW_EXPORT SerialScanner : public QObject
{
    Q_OBJECT

public:
    explicit SerialScanner(QObject* parent = nullptr);
    ~SerialScanner() override;

    /// Opens \a port ("ttyACM0" or "/dev/ttyACM0") at \a baud, 8N1. Returns
    /// the clerk's message when it cannot, an empty text when open.
    QString open(const QString& port, int baud);

Q_SIGNALS:
    void scanned(const QByteArray& bytes);
    /// The port failed after it was opened (the scanner unplugged).
    void failed(const QString& message);

private:
    void readLines();

    QSerialPort* port_;
    QByteArray line_;
};

} // namespace scanwindow
