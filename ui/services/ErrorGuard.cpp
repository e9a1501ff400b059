/*
 * Turns exceptions thrown by a command body into error boxes, choosing the text by the type of the
 * exception.
 */
#include "ui/services/ErrorGuard.h"

#include "core/common/AppError.h"
#include "ui/services/MessageBox.h"

#include <QCoreApplication>

#include <new>

QString withClosingFullStop(const QString& message)
{
    // The full stop has code 46: "Disk full" ends in l (108) and gains one, while a closing
    // bracket (41) stays last.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void showErrorBox(QWidget* parent, const QString& message)
{
    MessageBox::critical(parent, QStringLiteral("Plakaro"), withClosingFullStop(message));
}

void runGuarded(QWidget* parent, const std::function<void()>& body)
{
    // bad_alloc is itself a std::exception, so its clause has to stand before the general one.
    try {
        body();
    } catch (const AppError& error) {
        showErrorBox(parent, error.message());
    } catch (const std::bad_alloc&) {
        showErrorBox(parent, QCoreApplication::translate("ErrorGuard", "Out of memory"));
    } catch (const std::exception& error) {
        showErrorBox(parent, errorText(error));
    }
}
