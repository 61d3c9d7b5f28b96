/* The floor of a whole karvel-cli process: a plain C program that reads FILE into a fresh
   buffer and exits, or without FILE only starts and exits. */
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    return 0;
  }
  const int fd = open(argv[1], O_RDONLY);
  if (fd < 0) {
    return 1;
  }
  const off_t size = lseek(fd, 0, SEEK_END);
  lseek(fd, 0, SEEK_SET);
  char* bytes = malloc((size_t)size);
  off_t done = 0;
  while (bytes != NULL && done < size) {
    const ssize_t n = read(fd, bytes + done, (size_t)(size - done));
    if (n <= 0) {
      break;
    }
    done += n;
  }
  close(fd);
  free(bytes);
  return done == size ? 0 : 1;
}
