// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ModelloForm1.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QGroupBox;
class QPushButton;

namespace brenvalo {

class CampoTesto;
class ComandiFile;
class ComandiPrestiti;
class ComandiRecord;
class Annuncio;
class FinestraInformazioni;
class FinestraPrestiti;
class Ricerca;
class Servizi;
class Sfondo;

// What the menus and buttons of Form1 run.
struct ComandiForm1 {
    ComandiFile& file;
    ComandiRecord& record;
    Ricerca& ricerca;
    Servizi& servizi;
    FinestraInformazioni& informazioni;
    ComandiPrestiti& prestiti;
    FinestraPrestiti& finestraPrestiti;
};

// The main window: the widgets that mirror ModelloForm1, the menus and the
// buttons. Every control sits at a fixed place; nothing follows a resize.
class Form1 : public QMainWindow, public SpecchioForm1 {
    Q_OBJECT

public:
    Form1(ModelloForm1& modello, const ComandiForm1& comandi, QWidget* parent = nullptr);
    ~Form1() override;

    void MostraVista(StatoVista vista) override;
    void MostraTesto(Campo campo, const Testo& testo) override;
    void MostraPosto(const std::string& posto, bool annuncia) override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaControlli();
    void CreaMenu();
    void ImpostaOrdineFocus();
    // The focusable controls in Tab order.
    std::vector<QWidget*> OrdineControlli() const;
    // The first shown control in Tab order; the window itself when none is.
    QWidget* PrimoControllo() const;
    // Moves the keyboard off a control that is hidden.
    void FocusVisibile();
    bool ScorciatoiaDelMenu(const QKeySequence& tasti) const;
    void Collega(QAction* azione, const std::function<void()>& comando);

    ModelloForm1& m_modello;
    ComandiForm1 m_comandi;
    Sfondo* m_picture1 = nullptr;
    std::array<QGroupBox*, 3> m_riquadri{};
    std::array<CampoTesto*, NumeroCampi> m_campi{};
    std::array<QPushButton*, 5> m_pulsanti{};
    QList<QKeySequence> m_scorciatoie;
    Annuncio* m_annuncio = nullptr;
    // The place last spoken while the panel shows.
    QString m_postoDetto;
    // A shortcut, not a menu, is triggering an action.
    bool m_daScorciatoia = false;
};

} // namespace brenvalo
