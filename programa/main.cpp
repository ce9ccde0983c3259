// The program's entry point: the application object does everything in its
// initialisation, once the layers are put together.
#include "app/menus/ConexionesArranque.h"
#include "platform/App.h"

int main(int argc, char** argv)
{
    ConectarServiciosPrograma();
    return ostrel::platform::RunApplication(argc, argv);
}
