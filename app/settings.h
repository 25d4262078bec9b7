// What the desktop program keeps from one run to the next (QSettings): the folders last used for reports and
// problems, the recent problems, Always on Top. The problem itself always starts as new, and the window is
// placed as it always is.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace ui {

// Typed getters and setters over one QSettings file, each key named once in settings.cpp. A new setting
// (the preparer's name, a balance) is one key there, one getter and one setter here; a getter returns its
// default when the file holds nothing usable under its key. The router owns one and passes it by reference.
class Settings {
public:
    // Kept in `file` (INI format); an empty name keeps them for this session only, as the tests and a router
    // without a file want.
    explicit Settings(const QString& file = {});
    ~Settings();

    // The user's settings file: QSettings' user scope for the organisation and application names that
    // applyApplicationIdentity() set (~/.config/example/Brevant.conf for org.example.Brevant).
    static QString userFile();
    // Sets the organisation's name and domain from the desktop id ("org.example.Brevant": "example",
    // "example.org"), so that QSettings and QStandardPaths find the program's own folders.
    static void applyApplicationIdentity();

    // The folder a save or open dialog starts in; empty until one was used.
    QString reportFolder() const;
    void setReportFolder(const QString& folder);
    QString problemFolder() const;
    void setProblemFolder(const QString& folder);

    // The problem files last saved or opened, the latest first, without repeats, at most kMaxRecent.
    static constexpr int kMaxRecent = 8;
    QStringList recentProblems() const;
    void addRecentProblem(const QString& path);
    void removeRecentProblem(const QString& path);
    void clearRecentProblems();

    bool alwaysOnTop() const;
    void setAlwaysOnTop(bool on);

    // Writes what was set to the file now (QSettings also does so on its own, and when destroyed).
    void sync();

private:
    QVariant value(const char* key) const;
    void setValue(const char* key, const QVariant& value);

    std::unique_ptr<QSettings> m_store; // null: this session only, in m_session
    QVariantMap m_session;
};

} // namespace ui
