// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// brenvalo-web: the maker's publications page in a window of its own
// process, which the program starts from the About box.
#include "qt/Applicazione.h"
#include "web/CanaleProgramma.h"
#include "web/FormWeb.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The web engine draws through an OpenGL context shared with the
    // application's, which Qt makes only when asked before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine keeps the page from assistive technology on Linux unless
    // asked: a screen reader would find the window empty.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    brenvalo::PreparaAccessibilita();
    QApplication applicazione(argc, argv);
    // Before the engine starts, which takes its language from the default
    // locale: the page is asked for in Italian, and its error pages read so.
    brenvalo::PreparaApplicazione();

    // One run, one creation of the window, so one navigation; closing it
    // ends the run.
    brenvalo::FormWeb formWeb;
    brenvalo::CanaleProgramma canale(formWeb);
    formWeb.showMaximized();
    return QApplication::exec();
}
