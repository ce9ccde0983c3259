# The system's subsystem folders. The program and the fuzz build both take
# every source under them.
set(OSTREL_SUBSYSTEMS geometria app data calc road instrument stakeout survey cad
    datamgmt exchange roadwork alignment)
