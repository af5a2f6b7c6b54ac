#pragma once

#include <QtPlugin>

namespace brenvalo {

// The web page window FormWeb lives in a module of its own, loaded on first
// use: the web engine doubles the time to the first window and quadruples
// the memory of a program that links it.
class ModuloWeb {
public:
    virtual ~ModuloWeb() = default;
    // Shows FormWeb modeless; creates it, and so navigates, unless it is open.
    virtual void MostraFormWeb() = 0;
};

} // namespace brenvalo

#define BRENVALO_MODULO_WEB_IID "it.brenvalo.biblioteca.ModuloWeb/1.0"
Q_DECLARE_INTERFACE(brenvalo::ModuloWeb, BRENVALO_MODULO_WEB_IID)
