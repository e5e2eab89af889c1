target_link_libraries(number_bench PRIVATE gmp)
