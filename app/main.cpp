#include "app/Avvio.h"

int main(int argc, char* argv[])
{
    return brenvalo::EseguiProgramma(argc, argv);
}
