#include "forms/WorkbookVerifier_p.h"

#include "forms/ExportError.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtEndian>

#include <zlib.h>

#include <memory>

namespace forms {

namespace {

constexpr quint32 endOfDirectorySignature = 0x06054b50;
constexpr quint32 directoryEntrySignature = 0x02014b50;
constexpr quint32 localHeaderSignature = 0x04034b50;
constexpr qint64 chunk = 64 * 1024;

struct Part
{
    QString name;
    quint16 method = 0;
    quint32 crc = 0;
    quint32 packedSize = 0;
    quint32 size = 0;
    quint32 offset = 0;
};

quint16 u16(const QByteArray& b, qsizetype at)
{
    return at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0;
}

quint32 u32(const QByteArray& b, qsizetype at)
{
    return at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0;
}

[[noreturn]] void incomplete(const QString& target, const QString& part)
{
    throw ExportError(WorkbookVerifier::tr("O arquivo %1 ficou incompleto (%2)").arg(target, part));
}

// The parts listed in the package's central directory.
std::vector<Part> readDirectory(QFile& file, const QString& target)
{
    const qint64 tail = qMin<qint64>(file.size(), 22 + 0xffff);
    file.seek(file.size() - tail);
    const QByteArray end = file.read(tail);
    qsizetype at = end.size() - 22;
    while (at >= 0 && u32(end, at) != endOfDirectorySignature)
        --at;
    if (at < 0)
        incomplete(target, QStringLiteral("central directory"));
    const quint16 count = u16(end, at + 10);
    file.seek(u32(end, at + 16));
    const QByteArray directory = file.read(u32(end, at + 12));
    std::vector<Part> parts;
    qsizetype p = 0;
    for (int i = 0; i < count; ++i) {
        if (u32(directory, p) != directoryEntrySignature)
            incomplete(target, QStringLiteral("central directory"));
        Part part;
        part.method = u16(directory, p + 10);
        part.crc = u32(directory, p + 16);
        part.packedSize = u32(directory, p + 20);
        part.size = u32(directory, p + 24);
        part.offset = u32(directory, p + 42);
        const quint16 nameLength = u16(directory, p + 28);
        part.name = QString::fromUtf8(directory.mid(p + 46, nameLength));
        p += 46 + nameLength + u16(directory, p + 30) + u16(directory, p + 32);
        parts.push_back(part);
    }
    return parts;
}

// Streams the unpacked bytes of \a part to \a sink; false when they do not
// unpack.
template <typename Sink> bool unpack(QFile& file, const Part& part, Sink&& sink)
{
    file.seek(part.offset);
    const QByteArray header = file.read(30);
    if (u32(header, 0) != localHeaderSignature)
        return false;
    file.seek(part.offset + 30 + u16(header, 26) + u16(header, 28));
    z_stream z{};
    if (part.method == Z_DEFLATED && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    const auto end = std::unique_ptr<z_stream, int (*)(z_stream*)>(
        part.method == Z_DEFLATED ? &z : nullptr, inflateEnd);
    QByteArray out(chunk, Qt::Uninitialized);
    int status = Z_OK;
    for (qint64 left = part.packedSize; left > 0 && status != Z_STREAM_END;) {
        QByteArray in = file.read(qMin(left, chunk));
        if (in.isEmpty())
            return false;
        left -= in.size();
        if (part.method != Z_DEFLATED) {
            sink(in);
            continue;
        }
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = uInt(in.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            status = inflate(&z, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                return false;
            sink(QByteArray(out.constData(), out.size() - qsizetype(z.avail_out)));
        } while (z.avail_out == 0 && status != Z_STREAM_END);
    }
    return part.method != Z_DEFLATED || status == Z_STREAM_END;
}

bool isXml(const QString& name)
{
    return name.endsWith(QStringLiteral(".xml")) || name.endsWith(QStringLiteral(".rels"));
}

void verifyPart(QFile& file, const Part& part, const QString& target)
{
    QXmlStreamReader xml;
    uLong crc = crc32(0, nullptr, 0);
    quint64 size = 0;
    const bool unpacked = unpack(file, part, [&](const QByteArray& bytes) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
        size += quint64(bytes.size());
        if (isXml(part.name)) {
            xml.addData(bytes);
            while (!xml.atEnd())
                xml.readNext();
        }
    });
    if (!unpacked || crc != part.crc || size != part.size)
        incomplete(target, part.name);
    // Fed whole, a complete document ends without error; a cut one ends early.
    if (isXml(part.name) &&
        (xml.hasError() || !xml.atEnd() || xml.tokenType() != QXmlStreamReader::EndDocument))
        incomplete(target, part.name);
}

} // namespace

void WorkbookVerifier::verify(const QString& path, const QString& target)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ExportError(
            tr("Não foi possível gravar o arquivo %1: %2").arg(target, file.errorString()));
    const std::vector<Part> parts = readDirectory(file, target);
    if (parts.empty())
        incomplete(target, QStringLiteral("central directory"));
    for (const Part& part : parts)
        verifyPart(file, part, target);
}

} // namespace forms
