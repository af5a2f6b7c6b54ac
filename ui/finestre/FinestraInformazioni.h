#pragma once

#include <QPointer>

namespace brenvalo {

class FormInformazioni;
class ModuloWeb;

// The About box FormInformazioni, at most once; its credit line opens the
// web page window, whose module is loaded on the first click.
class FinestraInformazioni {
public:
    FinestraInformazioni();
    ~FinestraInformazioni();
    FinestraInformazioni(const FinestraInformazioni&) = delete;
    FinestraInformazioni& operator=(const FinestraInformazioni&) = delete;

    // Shows the About box, creating it unless it exists.
    void Mostra();

    // nullptr while the window does not exist.
    FormInformazioni* Finestra() const;

private:
    void Label2Click();

    QPointer<FormInformazioni> m_form;
    ModuloWeb* m_moduloWeb = nullptr;
};

} // namespace brenvalo
