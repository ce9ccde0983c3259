# The system's subsystem folders. The program and the fuzz build both take
# every source under them.
set(OSTREL_SUBSYSTEMS geometria app data calc road instrument cad common stakeout survey
    datamgmt exchange roadwork alignment)
