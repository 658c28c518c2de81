// A failed export shows its message and leaves no file that looks complete:
// a folder that takes no files, a folder that is not there, a full disk, a
// file-size limit; for the typed spreadsheet (its own message), the
// spreadsheet typed by text and the PDF (the module's error handler).
#include "tests/forms/ExportFixture.h"
#include "tests/controls/GuiTestEnvironment.h"
#include "tests/forms/ModalScript.h"

#include "forms/ExceptionHandler.h"
#include "forms/PdfExport.h"
#include "forms/SpreadsheetExport.h"

#include <QDir>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

enum class Place { ReadOnlyFolder, MissingFolder, FullDisk, FileSizeLimit };
enum class Export { TypedByColumn, TypedByText, Pdf };

// A folder where writing fails in one of the ways a clerk meets. skip() says
// why this machine cannot stage it.
class FailingFolder
{
public:
    FailingFolder(Place place, const QString& base) : place_(place)
    {
        path_ = base + u"/destino"_s;
        if (place == Place::MissingFolder) {
            path_ += u"/que/falta"_s;
            return;
        }
        QDir().mkpath(path_);
        // A complete file from an earlier export, which a failure must not spoil.
        ExportFixture::write(oldFile(), oldBytes);
        switch (place) {
        case Place::ReadOnlyFolder:
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
            if (QFile probe(path_ + u"/probe"_s); probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                skip_ = u"folder permissions do not bind this user (root)"_s;
            }
            break;
        case Place::FullDisk:
            QFile::remove(oldFile());
            if (::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", 0, "size=16k") != 0)
                skip_ = u"no tiny disk can be mounted here: %1"_s.arg(
                    QString::fromLocal8Bit(std::strerror(errno)));
            else
                mounted_ = true;
            ExportFixture::write(oldFile(), oldBytes);
            break;
        case Place::FileSizeLimit: {
            getrlimit(RLIMIT_FSIZE, &oldLimit_);
            rlimit limit = oldLimit_;
            limit.rlim_cur = 16 * 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
            oldSignal_ = std::signal(SIGXFSZ, SIG_IGN); // a write fails instead
            break;
        }
        case Place::MissingFolder:
            break;
        }
    }
    ~FailingFolder()
    {
        if (place_ == Place::FileSizeLimit) {
            setrlimit(RLIMIT_FSIZE, &oldLimit_);
            std::signal(SIGXFSZ, oldSignal_);
        }
        if (mounted_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString file(const QString& name) const { return path_ + u'/' + name; }
    QString oldFile() const { return file(u"anterior.bin"_s); }
    bool hasOldFile() const { return place_ != Place::MissingFolder; }
    QStringList entries() const
    {
        return QDir(path_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    const QString& skip() const { return skip_; }

    static inline const QByteArray oldBytes = "an earlier export, complete";

private:
    Place place_;
    QString path_;
    QString skip_;
    bool mounted_ = false;
    rlimit oldLimit_{};
    void (*oldSignal_)(int) = SIG_DFL;
};

// Rows that do not compress, so that the file outgrows the tiny disk.
void addBulkyRows(ExportFixture& f)
{
    QString values;
    auto* random = QRandomGenerator::global();
    for (int r = 0; r < 300; ++r) {
        QString product;
        for (int i = 0; i < 200; ++i)
            product += QChar(u'a' + random->bounded(26));
        values += u"%1(%2, %2.5, '%3', '%2', '01/01/2024', '2024-01-01 00:00:00')"_s.arg(
            r ? u","_s : QString(), QString::number(100 + r), product);
    }
    f.connection->executeNative(u"INSERT INTO CAIXA VALUES "_s + values + u";"_s);
    f.open(u"1 = 1"_s);
}

class FailedExport : public ::testing::TestWithParam<std::tuple<Place, Export>>
{
protected:
    void SetUp() override
    {
        previous = forms::ExceptionHandler::install(
            [this](std::exception_ptr failure) { failures.push_back(failure); });
    }
    void TearDown() override { forms::ExceptionHandler::install(previous); }

    std::vector<std::exception_ptr> failures;
    forms::ExceptionHandler::Handler previous;
    ExportFixture f;
    QWidget window;
};

QString failureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

TEST_P(FailedExport, ShowsItsMessageAndLeavesNoCompleteLookingFile)
{
    const auto [place, kind] = GetParam();
    addBulkyRows(f);
    FailingFolder folder(place, f.dir.path());
    if (!folder.skip().isEmpty())
        GTEST_SKIP() << folder.skip().toStdString();

    // The clerk agrees to replace the earlier export where one is asked.
    const QString target = folder.hasOldFile() ? folder.oldFile() : folder.file(u"novo.xlsx"_s);
    ModalScript clerk;
    clerk.then(ModalScript::answer(QMessageBox::Yes)).then(ModalScript::answer(QMessageBox::Ok));
    forms::ExceptionHandler::run([&, kind = kind] {
        switch (kind) {
        case Export::TypedByColumn:
            forms::SpreadsheetExport::exportar_excel2(&window, f.query, target);
            break;
        case Export::TypedByText:
            forms::SpreadsheetExport::exportar_excel(&window, f.query, target, 0);
            break;
        case Export::Pdf:
            forms::PdfExport::exportar_pdf(&window, *f.report, target);
            break;
        }
    });

    if (kind == Export::TypedByColumn) {
        // Its own message, whatever went wrong; nothing goes further.
        EXPECT_EQ(clerk.seen().value(0),
                  u"Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: "
                  u"Office ou OpenOffice."_s);
        EXPECT_TRUE(failures.empty());
    } else if (kind == Export::Pdf) {
        // Said in the module's language, naming the file; nothing goes further.
        EXPECT_TRUE(clerk.seen().constLast().startsWith(u"Não foi possível gravar o arquivo "_s +
                                                        target + u"."_s))
            << clerk.seen().join(u'|').toStdString();
        EXPECT_TRUE(failures.empty());
    } else {
        // The failure, naming the file, goes on to the error window.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_TRUE(failureText(failures[0]).contains(target))
            << failureText(failures[0]).toStdString();
        EXPECT_FALSE(clerk.seen().contains(u"Relatório exportado com sucesso"_s));
    }

    // The earlier export is untouched and nothing else was left behind.
    if (folder.hasOldFile()) {
        EXPECT_EQ(folder.entries(), QStringList{u"anterior.bin"_s});
        EXPECT_EQ(ExportFixture::contents(target), FailingFolder::oldBytes);
    } else {
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

std::string caseName(const ::testing::TestParamInfo<FailedExport::ParamType>& info)
{
    static const char* places[] = {"ReadOnlyFolder", "MissingFolder", "FullDisk", "FileSizeLimit"};
    static const char* kinds[] = {"TypedByColumn", "TypedByText", "Pdf"};
    return std::string(places[int(std::get<0>(info.param))]) + "_" +
           kinds[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    , FailedExport,
    ::testing::Combine(::testing::Values(Place::ReadOnlyFolder, Place::MissingFolder,
                                         Place::FullDisk, Place::FileSizeLimit),
                       ::testing::Values(Export::TypedByColumn, Export::TypedByText, Export::Pdf)),
    caseName);

} // namespace
