#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Takes the place of the desktop for one scheme through QDesktopServices::setUrlHandler,
// keeping each address exactly as Qt would hand it to xdg-open (fully encoded).
class RecepteurUrl : public QObject
{
    Q_OBJECT
public:
    explicit RecepteurUrl(const QString &schema) : m_schema(schema)
    {
        QDesktopServices::setUrlHandler(m_schema, this, "recevoir");
    }
    ~RecepteurUrl() override { QDesktopServices::unsetUrlHandler(m_schema); }

    QList<QByteArray> recues;

public Q_SLOTS:
    void recevoir(const QUrl &adresse) { recues.append(adresse.toEncoded()); }

private:
    QString m_schema;
};
