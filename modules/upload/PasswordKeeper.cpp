#include "modules/upload/PasswordKeeper.h"

#include <QCoreApplication>

PasswordKeeper& PasswordKeeper::ofThisRun()
{
    static PasswordKeeper keeper;
    return keeper;
}

QString PasswordKeeper::key(const UploadSettings& settings)
{
    return settings.kindName() + QLatin1Char('\n') + settings.server + QLatin1Char('\n') +
           settings.user;
}

std::optional<QString> PasswordKeeper::password(const UploadSettings& settings, QWidget* parent,
                                                const PasswordQuestion& ask)
{
    const auto kept = m_passwords.constFind(key(settings));
    if (kept != m_passwords.constEnd())
        return *kept;
    if (!ask)
        return std::nullopt;
    const std::optional<QString> answer =
        ask(parent, QCoreApplication::translate("PasswordKeeper", "Password of %1 on %2:")
                        .arg(settings.user, settings.server));
    if (answer)
        m_passwords.insert(key(settings), *answer);
    return answer;
}

void PasswordKeeper::forget(const UploadSettings& settings)
{
    m_passwords.remove(key(settings));
}
