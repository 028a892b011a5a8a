/*
 * Tests safeFileName, which turns a learner's name into a single file-name component, and
 * unusedFilePath, which picks a path inside a folder that no existing file takes. The cases cover:
 * separators, reserved characters and control characters becoming "_", trailing dots and blanks
 * dropped before the extension, reserved device names getting "_" in front, and long names cut
 * while the extension is kept.
 */
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/download_file_name.h"

#include "support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

TEST(DownloadFileName, LearnersNamesBecomeOneSafeComponent)
{
    const struct {
        QString name;
        QString safe;
    } cases[] = {
        {"Asha Patil.pdf", "Asha Patil.pdf"},
        {QString::fromUtf8("आशा.pdf"), QString::fromUtf8("आशा.pdf")},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"C:\\Users\\x.pdf", "C__Users_x.pdf"},
        {"a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"},
        {QString("tab\there") + QChar(0x7f), "tab_here_"},
        {"name. .", "name"},
        {"Asha Patil. .pdf", "Asha Patil.pdf"},
        {". .pdf", ".pdf"},
        {"Dr. Asha.pdf", "Dr. Asha.pdf"},
        {"CON.pdf", "_CON.pdf"},
        {"lpt1", "_lpt1"},
        {"console.pdf", "console.pdf"},
        {".pdf", ".pdf"},
    };
    // Worked: "name. ." drops its trailing dots and blanks; "CON.pdf" and "lpt1" get "_" in front,
    // while "console.pdf" is left alone.
    for (const auto& c : cases)
        EXPECT_EQ(safeFileName(c.name), c.safe) << c.name.toStdString();

    // The name part is cut, and a cut that ends in a blank loses it; the extension stays.
    EXPECT_EQ(safeFileName(QString(300, u'x') + ".pdf"), QString(196, u'x') + ".pdf");
    EXPECT_EQ(safeFileName(QString(195, u'x') + " yz.pdf"), QString(195, u'x') + ".pdf");
    // A character outside the basic plane is never cut in half.
    QString surrogates = "a";
    for (int i = 0; i < 150; ++i)
        surrogates += QString::fromUtf8("😀");
    const QString cut = safeFileName(surrogates);
    // "a" plus 150 emoji is 301 UTF-16 units. The cut lands at 199, not 200, because 200 would end
    // on a high surrogate.
    EXPECT_EQ(cut.size(), 199);
    EXPECT_FALSE(cut.back().isHighSurrogate());
}

TEST(DownloadFileName, AnExistingFileIsNeverChosenAndNoNameLeavesTheFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    EXPECT_EQ(unusedFilePath(folder.path(), "Asha.pdf"), dir.filePath("Asha.pdf"));
    // Once Asha.pdf and "Asha (1).pdf" exist, the next free name is "Asha (2).pdf".
    for (const char* existing : {"Asha.pdf", "Asha (1).pdf"}) {
        QFile file(dir.filePath(existing));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(unusedFilePath(folder.path(), "Asha.pdf"), dir.filePath("Asha (2).pdf"));
    // A name that climbs out with "..", points into a subfolder or is empty gives no path at all.
    EXPECT_EQ(unusedFilePath(folder.path(), "../Asha.pdf"), std::nullopt);
    EXPECT_EQ(unusedFilePath(folder.path(), "sub/Asha.pdf"), std::nullopt);
    EXPECT_EQ(unusedFilePath(folder.path(), ""), std::nullopt);
}

}  // namespace
}  // namespace tavrinex
