// A library named like the application library but without its entry point: the host must refuse
// it (exit code 1, no window).
extern "C" int quorvel_not_the_entry_point() {
    return 0;
}
