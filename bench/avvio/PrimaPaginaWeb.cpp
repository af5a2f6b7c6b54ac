// The first web engine load: starts the program's own path, opens the About
// box, clicks its credit line and prints the time to the web page window's
// first paint, with this process's peak and current resident memory and
// that of the web engine's helper processes.
#include "app/Avvio.h"
#include "bench/avvio/PrimoDisegno.h"
#include "ui/finestre/FormInformazioni.h"
#include "ui/form1/Programma.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// A line such as "VmRSS:    1234 kB" of a /proc status file, in KiB.
long CampoStato(const QString& file, const QByteArray& nome)
{
    QFile stato(file);
    if (!stato.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith(nome + ':'))
            return riga.mid(nome.size() + 1).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The resident memory of the processes this one started, in KiB.
long MemoriaFigli()
{
    const QByteArray io = QByteArray::number(QCoreApplication::applicationPid());
    long totale = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QString stato = QStringLiteral("/proc/%1/status").arg(pid);
        if (pid.toLong() > 0 && QByteArray::number(CampoStato(stato, "PPid")) == io)
            totale += CampoStato(stato, "VmRSS");
    }
    return totale;
}

QWidget* FinestraDiNome(const QString& nome)
{
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->objectName() == nome)
            return finestra;
    return nullptr;
}

// The web page window does not exist before the click: the first Paint of a
// widget inside it is its first paint.
class AttesaFormWeb : public QObject {
public:
    explicit AttesaFormWeb(QElapsedTimer& orologio) : m_orologio(orologio) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto* widget = qobject_cast<QWidget*>(oggetto);
        if (evento->type() == QEvent::Paint && widget &&
            widget->window()->objectName() == QLatin1String("FormWeb")) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [this] { Riferisci(); });
        }
        return false;
    }

private:
    void Riferisci()
    {
        const double ms = double(m_orologio.nsecsElapsed()) / 1e6;
        const QString io = QStringLiteral("/proc/self/status");
        std::printf("first web page window paint %.1f ms after the click; "
                    "VmHWM %.1f MiB, VmRSS %.1f MiB; web engine helpers %.1f MiB resident\n",
                    ms, double(CampoStato(io, "VmHWM")) / 1024,
                    double(CampoStato(io, "VmRSS")) / 1024, double(MemoriaFigli()) / 1024);
        QCoreApplication::quit();
    }

    QElapsedTimer& m_orologio;
};

} // namespace

int main(int argc, char* argv[])
{
    using namespace brenvalo;

    QElapsedTimer orologio;
    AttesaFormWeb attesa(orologio);
    return EseguiProgramma(argc, argv, [&](Programma& programma) {
        // No web window within this time means the module failed to show it.
        QTimer::singleShot(60000, qApp, [] {
            std::fprintf(stderr, "the web page window did not paint within 60 s\n");
            QCoreApplication::exit(1);
        });
        bench::DopoIlPrimoDisegno(programma.form1(), [&] {
            programma.form1().findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
            QWidget* informazioni = FinestraDiNome(QStringLiteral("FormInformazioni"));
            if (!informazioni) {
                std::fprintf(stderr, "the About box did not open\n");
                QCoreApplication::exit(1);
                return;
            }
            bench::DopoIlPrimoDisegno(*informazioni, [&, informazioni] {
                auto* label2 = informazioni->findChild<QLabel*>(QStringLiteral("Label2"));
                if (!label2 || FinestraDiNome(QStringLiteral("FormWeb"))) {
                    std::fprintf(stderr, "no Label2 in the About box, or a web window already\n");
                    QCoreApplication::exit(1);
                    return;
                }
                qApp->installEventFilter(&attesa);
                orologio.start();
                QTest::mouseClick(label2, Qt::LeftButton);
            });
        });
    });
}
