// Collects the toolkit's warnings while it lives, so that a test can say
// which warnings an operation gave (and keep them off the console).
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <ostream>

// Readable QStrings in GoogleTest failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class WarningCatcher
{
public:
    WarningCatcher()
    {
        warnings().clear();
        m_previous = qInstallMessageHandler(&WarningCatcher::handler);
    }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    static QStringList& warnings()
    {
        static QStringList list;
        return list;
    }
    void clear() { warnings().clear(); }
    // The warnings that start with the prefix (the platform plugin has its own).
    QStringList from(const QString& prefix) const
    {
        QStringList list;
        for (const QString& w : warnings())
            if (w.startsWith(prefix))
                list << w;
        return list;
    }
    bool saw(const QString& text) const { return warnings().contains(text); }
    int count(const QString& text) const { return int(warnings().count(text)); }

private:
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            warnings().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};
