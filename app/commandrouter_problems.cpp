// The router's problem files: Open Problem, Save Problem As and the Recent Problems submenu. The file's
// format, its checks and the problem's restoring are the core's (form/problemfile.h); this is the dialogs,
// the message boxes and the settings around them.
#include "app/commandrouter.h"

#include "app/mainwindow.h"
#include "app/report/reportprinter.h"
#include "app/textconv.h"
#include "form/problemfile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

#include <filesystem>

namespace ui {

namespace {

static_assert(Settings::kMaxRecent == 8, "the Recent Problems submenu has eight entries");

const QString kProblemFilter = QStringLiteral("Brevant Problems (*.brevant.json)");

// Where a file dialog starts: the folder last used, while it exists, else the documents folder.
QString startFolder(const QString& lastUsed)
{
    if (!lastUsed.isEmpty() && QFileInfo(lastUsed).isDir())
        return lastUsed;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::filesystem::path localPath(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    return std::filesystem::path(std::string(encoded.constData(), static_cast<std::size_t>(encoded.size())));
}

// "&3 NaCl.brevant.json": the entry's number as its mnemonic, an '&' of the name shown as itself.
QString recentEntryText(int index, const QString& path)
{
    QString name = QFileInfo(path).fileName();
    name.replace('&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}

} // namespace

bool CommandRouter::openProblemFile(const QString& path)
{
    std::string error;
    std::optional<form::LoadedState> loaded;
    if (const std::optional<std::string> bytes = form::readWholeFile(localPath(path), error))
        loaded = form::readProblem(*bytes, error, "Brevant");
    if (!loaded) {
        // The problem on screen stays as it was; an entry of the recent list whose file is gone goes.
        if (!QFileInfo::exists(path)) {
            m_settings.removeRecentProblem(path);
            refreshStates();
        }
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Open Problem"),
                        QStringLiteral("Cannot open the problem file\n%1\n\n%2.")
                            .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error)),
                        QMessageBox::Ok, &m_window);
        box.setObjectName("openProblemRefused");
        box.exec();
        return false;
    }
    form::Effects effects = m_controller.restore(loaded->compound, loaded->problem);
    // A list of candidates left from the problem before belongs to it.
    effects.restoreDatabaseList = true;
    handle(effects);
    // Restoring a solute drops any recorded amount, so the file's record comes after it.
    if (loaded->asPrepared)
        handle(m_controller.setAsPrepared(*loaded->asPrepared));
    m_settings.addRecentProblem(path);
    m_settings.setProblemFolder(QFileInfo(path).absolutePath());
    refreshStates();
    return true;
}

void CommandRouter::openProblem()
{
    QFileDialog dialog(&m_window, QStringLiteral("Open Problem"));
    dialog.setObjectName("openProblemDialog");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({kProblemFilter, QStringLiteral("JSON Files (*.json)"), QStringLiteral("All Files (*)")});
    dialog.setDirectory(startFolder(m_settings.problemFolder()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openProblemFile(dialog.selectedFiles().constFirst());
}

void CommandRouter::saveProblemAs()
{
    QFileDialog dialog(&m_window, QStringLiteral("Save Problem As"));
    dialog.setObjectName("saveProblemDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kProblemFilter, QStringLiteral("All Files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("brevant.json"));
    dialog.setDirectory(startFolder(m_settings.problemFolder()));
    dialog.selectFile(toQString(m_controller.reportFileName()) + QString::fromLatin1(form::kProblemFileSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // Written as the report is: all or nothing, a file already there kept on failure.
    if (!writeReport(&m_window, path, form::problemFileText(m_controller)))
        return;
    m_settings.addRecentProblem(path);
    m_settings.setProblemFolder(QFileInfo(path).absolutePath());
    refreshStates();
}

void CommandRouter::saveReportFile()
{
    // The composed report, never what the user typed into the report window.
    QString saved;
    if (saveReport(&m_window, m_controller.currentReport(), m_controller.reportFileName(),
                   startFolder(m_settings.reportFolder()), &saved))
        m_settings.setReportFolder(QFileInfo(saved).absolutePath());
}

void CommandRouter::openRecentProblem(Command command)
{
    const QStringList recent = m_settings.recentProblems();
    const int index = recentProblemIndex(command);
    if (index >= 0 && index < recent.size())
        openProblemFile(recent.at(index));
}

void CommandRouter::refreshRecentProblems()
{
    const QStringList recent = m_settings.recentProblems();
    for (int index = 0; index < Settings::kMaxRecent; ++index) {
        for (QAction* action : m_window.actions(recentProblemCommand(index))) {
            const bool listed = index < recent.size();
            action->setVisible(listed);
            action->setText(listed ? recentEntryText(index, recent.at(index)) : QString());
            action->setStatusTip(listed ? QDir::toNativeSeparators(recent.at(index)) : QString());
            action->setToolTip(action->statusTip());
        }
    }
    m_window.popup(MenuPopup::RecentProblems)->setEnabled(!recent.isEmpty());
}

} // namespace ui
