#pragma once

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace brenvalo {

// Lets a closed window with WA_DeleteOnClose really go.
inline void EseguiEliminazioni()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The visible top-level windows with this object name.
inline QList<QWidget*> FinestreAperte(const QString& nome)
{
    QList<QWidget*> trovate;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->objectName() == nome && finestra->isVisible())
            trovate.append(finestra);
    return trovate;
}

// A message box would wait for a user forever: this one closes it and
// keeps its text for the test to report.
class GuardiaModali {
public:
    GuardiaModali()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* scatola = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_testi << scatola->text();
                scatola->reject();
            }
        });
        m_timer.start(50);
    }

    const QStringList& Testi() const { return m_testi; }

private:
    QTimer m_timer;
    QStringList m_testi;
};

// Icons come back premultiplied: compare both pictures that way.
inline QImage Premoltiplicata(const QImage& immagine)
{
    return immagine.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace brenvalo
