#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QTemporaryFile;

// "View in Browser": the ad in a temporary .html file, opened in the desktop's web browser. The
// file is private to the user (plakaro-preview-XXXXXX.html in FOLDER), rewritten on each use,
// and removed when this object goes or the program ends, whichever comes first.
class BrowserExport : public QObject
{
    Q_OBJECT

public:
    explicit BrowserExport(QString folder, QObject* parent = nullptr);
    ~BrowserExport() override;

    // Writes exactly the ad's bytes into the file and asks the desktop to open it. Throws
    // AppError when the file cannot be written or nothing opens it.
    void open(const std::string& ad);

    // The file's path; empty until the first open.
    QString filePath() const;

private:
    void write(const std::string& ad);

    QString m_folder;
    std::unique_ptr<QTemporaryFile> m_file;
};

// Where the file goes unless told otherwise: the user's runtime folder, or the temporary folder
// where there is none.
QString defaultBrowserExportFolder();
