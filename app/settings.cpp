#include "app/settings.h"

#include "brevant/config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ui {

namespace {

// Every key of the settings file, in one place.
constexpr char kReportFolderKey[] = "folders/reports";
constexpr char kProblemFolderKey[] = "folders/problems";
constexpr char kRecentProblemsKey[] = "problems/recent";
constexpr char kAlwaysOnTopKey[] = "window/alwaysOnTop";

// A folder or file as the settings keep it: absolute and clean, so that one file is listed once.
QString absolute(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

Settings::Settings(const QString& file)
{
    if (!file.isEmpty())
        m_store = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

Settings::~Settings() = default;

QString Settings::userFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName())
        .fileName();
}

void Settings::applyApplicationIdentity()
{
    // Reverse DNS: every part but the last, read backwards, is the domain; the part before the name is the
    // organisation.
    const QStringList parts = QString::fromLatin1(config::kAppId).split('.');
    if (parts.size() < 3)
        return;
    QStringList domain = parts.mid(0, parts.size() - 1);
    std::reverse(domain.begin(), domain.end());
    QCoreApplication::setOrganizationDomain(domain.join('.'));
    QCoreApplication::setOrganizationName(parts.at(parts.size() - 2));
}

QVariant Settings::value(const char* key) const
{
    return m_store ? m_store->value(QLatin1String(key)) : m_session.value(QLatin1String(key));
}

void Settings::setValue(const char* key, const QVariant& value)
{
    if (m_store)
        m_store->setValue(QLatin1String(key), value);
    else
        m_session.insert(QLatin1String(key), value);
}

QString Settings::reportFolder() const
{
    return value(kReportFolderKey).toString();
}

void Settings::setReportFolder(const QString& folder)
{
    setValue(kReportFolderKey, absolute(folder));
}

QString Settings::problemFolder() const
{
    return value(kProblemFolderKey).toString();
}

void Settings::setProblemFolder(const QString& folder)
{
    setValue(kProblemFolderKey, absolute(folder));
}

QStringList Settings::recentProblems() const
{
    // A list edited by hand may hold empty entries, repeats or more than fit the menu.
    QStringList list;
    for (const QString& path : value(kRecentProblemsKey).toStringList()) {
        if (!path.isEmpty() && !list.contains(path) && list.size() < kMaxRecent)
            list.append(path);
    }
    return list;
}

void Settings::addRecentProblem(const QString& path)
{
    const QString file = absolute(path);
    QStringList list = recentProblems();
    list.removeAll(file);
    list.prepend(file);
    setValue(kRecentProblemsKey, list.mid(0, kMaxRecent));
}

void Settings::removeRecentProblem(const QString& path)
{
    QStringList list = recentProblems();
    list.removeAll(absolute(path));
    setValue(kRecentProblemsKey, list);
}

void Settings::clearRecentProblems()
{
    setValue(kRecentProblemsKey, QStringList());
}

bool Settings::alwaysOnTop() const
{
    return value(kAlwaysOnTopKey).toBool();
}

void Settings::setAlwaysOnTop(bool on)
{
    setValue(kAlwaysOnTopKey, on);
}

void Settings::sync()
{
    if (m_store)
        m_store->sync();
}

} // namespace ui
