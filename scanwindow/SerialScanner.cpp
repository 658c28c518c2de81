/*
 * Turns the bytes of a serial port into one signal per label: they collect in line_ over several
 * reads and are cut at each line end.
 */
#include "scanwindow/SerialScanner.h"

#include <QSerialPort>

namespace scanwindow {

SerialScanner::SerialScanner(QObject* parent) : QObject(parent), port_(new QSerialPort(this))
{
    connect(port_, &QSerialPort::readyRead, this, &SerialScanner::readLines);
    connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
            return;
        Q_EMIT failed(tr("O leitor na porta %1 parou: %2")
                          .arg(port_->portName(), port_->errorString()));
        port_->close();
    });
}

SerialScanner::~SerialScanner() = default;

QString SerialScanner::open(const QString& port, int baud)
{
    port_->setPortName(port);
    port_->setBaudRate(baud);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(QIODevice::ReadOnly))
        return tr("O leitor na porta %1 não pôde ser aberto: %2").arg(port, port_->errorString());
    return {};
}

void SerialScanner::readLines()
{
    line_.append(port_->readAll());
    // CR, LF or both end a label; whichever comes first ends this one.
    const auto lineEnd = [this] {
        const qsizetype cr = line_.indexOf('\r');
        const qsizetype lf = line_.indexOf('\n');
        // indexOf gives -1 for a missing byte, which a plain min would choose over a real
        // position.
        return cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
    };
    for (qsizetype end = lineEnd(); end >= 0; end = lineEnd()) {
        const QByteArray scan = line_.left(end);
        // Drops the end byte too. "A\r\nB" gives "A" and leaves "\nB"; the LF then yields an empty
        // scan, skipped below, even when it arrives in a later read. "B" waits for its own end.
        line_.remove(0, end + 1);
        if (!scan.isEmpty())
            Q_EMIT scanned(scan);
    }
}

} // namespace scanwindow
