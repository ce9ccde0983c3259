// A radio library that lacks FC200_SetSSInit.
#define EXPORTADA extern "C" __attribute__((visibility("default")))

EXPORTADA int FC200_SetSSPowerState(int) { return 1; }
EXPORTADA int FC200_SetSSStandby(int) { return 1; }
EXPORTADA int FC200_SetSSPower_ON(int) { return 1; }
